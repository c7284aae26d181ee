#pragma once

#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::ColoringScene {

/// A swatch that is its node's own image, and is scaled while it is selected.
class RectColorSelector : public AbstractUIColoringToolSelector {
public:
    using Requires = Platform::Components<Platform::ImageBox>;

    Platform::Vec2 SelectedScaleFactor{1, 1};

    void SetColor(Platform::Color newColor) override {
        StoreColor(newColor);
        ColorSprite().SetColor(newColor);
    }

    void SetMaterial(std::shared_ptr<Platform::Material> material) override {
        if (material)
            ColorSprite().SetMaterial(std::move(material));
    }

private:
    void SetSelection(bool selectionEnabled) override {
        selected = selectionEnabled;
        Owner().SetLocalScale(selected ? SelectedScaleFactor : Platform::Vec2(1));
    }

    [[nodiscard]] Platform::ImageBox& ColorSprite() const { return Owner().Require<Platform::ImageBox>(); }
};

/// One that keeps the look of its template.
class RectCustomColorSelector : public RectColorSelector {
public:
    void SetColor(Platform::Color /*newColor*/) override {}
};

} // namespace UI::ColoringScene
