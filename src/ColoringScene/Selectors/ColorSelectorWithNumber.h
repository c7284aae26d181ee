#pragma once

#include "ColoringScene/Selectors/ColorSelector.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Components/ShrinkableLayoutElement.h"

namespace UI::ColoringScene {

/// A swatch with its number. It can also show how much of its color is done, and leave the palette when all is.
class ColorSelectorWithNumber : public ColorSelector {
public:
    /// These three show while it is selected.
    Platform::Handle<Platform::ImageBox> Outline;
    Platform::Handle<Platform::ImageBox> ProgressOutline;
    Platform::Handle<Platform::ImageBox> Delimiter;
    Platform::Handle<Platform::Graphic> Checkmark;
    Platform::Handle<Platform::Text> Number;
    /// May be absent.
    Platform::Handle<UI::Components::ShrinkableLayoutElement> shrinkableLayout;
    float animationTime = 0.5f;

    void SetColor(Platform::Color newColor) override;
    virtual void SetNumber(int number);
    /// From 0 to 1. The ring eases toward it.
    void SetProgress(float value);

    [[nodiscard]] bool Completed() const { return completed; }
    /// Taking it back restores the face of the button, but not a width that has shrunk.
    virtual void SetCompleted(bool value, bool animated);

protected:
    void SetSelection(bool selectionEnabled) override;

private:
    void OnUpdate() override;

    float progress = 0;
    float animationProgress = 0;
    bool completed = false;
};

} // namespace UI::ColoringScene
