#pragma once

#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::ColoringScene {

/// A swatch, with a mark that shows while it is selected.
class ColorSelector : public AbstractUIColoringToolSelector {
public:
    Platform::Handle<Platform::ImageBox> ColorSprite;
    /// May be absent.
    Platform::Handle<Platform::ImageBox> SelectionObject;

    void SetColor(Platform::Color newColor) override;
    void SetMaterial(std::shared_ptr<Platform::Material> material) override;
    void Show() override { ColorSprite->SetEnabled(true); }
    void Hide() override { ColorSprite->SetEnabled(false); }

protected:
    void OnCreate() override { color = button->Tints().normal; }
    void SetSelection(bool selectionEnabled) override;
};

/// A swatch whose mark grows out from behind it.
class ColorSelectorAnimated : public ColorSelector {
public:
    static constexpr float defaultScale = 1;
    static constexpr float selectedScale = 1.2f;

private:
    void SetSelection(bool selectionEnabled) override;
    Platform::Routine Grow();

    Platform::RoutineHandle currentAnimation;
};

} // namespace UI::ColoringScene
