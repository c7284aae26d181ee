#pragma once

#include "Platform/Graphics/Material.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Controls/Button.h"

#include <memory>

namespace UI::ColoringScene {

class IUIColoringToolSelector {
public:
    virtual ~IUIColoringToolSelector() = default;

    /// Of a material, a group, a sticker pack or a sticker.
    [[nodiscard]] virtual int ID() const = 0;
    virtual void SetID(int value) = 0;
    [[nodiscard]] virtual Platform::Button& Button() const = 0;
    [[nodiscard]] virtual Platform::Color Color() const = 0;
    virtual void SetColor(Platform::Color newColor) = 0;
    [[nodiscard]] virtual bool Selected() const = 0;
    virtual void SetSelected(bool value) = 0;
};

/// One button of a palette. The palette listens to it and tells it when it is selected; a subclass shows that.
class AbstractUIColoringToolSelector : public Platform::Component, public IUIColoringToolSelector {
public:
    Platform::Handle<Platform::Button> button;

    [[nodiscard]] int ID() const final { return id; }
    void SetID(int value) final { id = value; }
    [[nodiscard]] Platform::Button& Button() const final { return *button; }
    [[nodiscard]] Platform::Color Color() const final { return color; }
    [[nodiscard]] bool Selected() const final { return selected; }
    void SetSelected(bool value) final;
    [[nodiscard]] Platform::Event<>& OnClick() const { return button->Clicked; }

    /// Null leaves the material as it is.
    virtual void SetMaterial(std::shared_ptr<Platform::Material> material) = 0;
    /// These switch the image. A kind that cannot do without it throws std::logic_error.
    virtual void Show();
    virtual void Hide();

    /// Does nothing outside a scroll view.
    void ScrollIntoView() const;
    /// Counts a tap on the selected button: the fifth starts the auto-resolver and the sixth stops it. No button is
    /// connected to this.
    void Struck();

protected:
    virtual void SetSelection(bool selectionEnabled) = 0;
    /// The part of SetColor() that all kinds share.
    void StoreColor(Platform::Color newColor);

    Platform::Color color;
    bool selected = false;

private:
    int id = 0;
    int timesStruck = 0;
};

} // namespace UI::ColoringScene
