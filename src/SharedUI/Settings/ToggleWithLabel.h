#pragma once

#include "Platform/Scene/Component.h"
#include "SharedUI/UIEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {
class ImageBox;
class Sprite;
class Text;
class Toggle;
} // namespace Platform

namespace UI {

/// Keeps the image of its node, and a label, in step with the toggle of its node.
class AbstractToggleWithLabelBehaviour : public Platform::Component {
public:
    std::shared_ptr<Platform::Sprite> SpriteOn;
    std::shared_ptr<Platform::Sprite> SpriteOff;
    Platform::Handle<Platform::Text> LabelText;
    std::string OnText;
    std::string OffText;

    /// Pulls the state into the toggle; if that changes it, OnStateChanged() follows as for a click.
    void UpdateState();
    virtual void ToggleVisibility(bool /*isVisible*/) {}

protected:
    void OnCreate() override;
    virtual void ToggleButtonSpriteAndLabel(bool isOn);
    [[nodiscard]] virtual bool GetUpdatedState() const = 0;
    virtual void OnStateChanged(bool isOn) = 0;

    Platform::Handle<Platform::Toggle> ToggleButton;
    Platform::Handle<Platform::ImageBox> ToggleButtonSprite;

private:
    void Toggle(bool isActive);
};

using UIStateGetter = std::function<bool()>;

/// Mirrors a switch that is kept elsewhere.
class ToggleWithLabel : public AbstractToggleWithLabelBehaviour {
public:
    /// Without one the state is off.
    UIStateGetter StateRetriever;
    UIEventStateToggled StateChanged;

    void ToggleVisibility(bool isVisible) override;

private:
    [[nodiscard]] bool GetUpdatedState() const override { return StateRetriever && StateRetriever(); }
    void OnStateChanged(bool isOn) override { StateChanged.Raise(isOn); }
};

/// Has other sprites under the pixel skin.
class ToggleWithLabelForPixels : public ToggleWithLabel {
public:
    std::shared_ptr<Platform::Sprite> PixelSpriteOn;
    std::shared_ptr<Platform::Sprite> PixelSpriteOff;

private:
    void ToggleButtonSpriteAndLabel(bool isOn) override;
};

} // namespace UI
