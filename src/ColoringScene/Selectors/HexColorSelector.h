#pragma once

#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"
#include "SharedUI/Components/NormalizedOutline.h"
#include "SharedUI/Components/Shapes.h"

namespace UI::ColoringScene {

/// A cell of a honeycomb. The selected one is larger and lies over its neighbours.
class HexColorSelector : public AbstractUIColoringToolSelector {
public:
    using Requires = Platform::Components<UI::Components::UIHex, UI::Components::NormalizedOutline, Platform::Button>;

    /// Laid over the color, it gives that of the outline.
    Platform::Color outlineBlend{1, 1, 1, 0.5f};
    float OutlineNormal = 0;
    float OutlineSelected = 20;

    void SetColor(Platform::Color newColor) override;
    void SetMaterial(std::shared_ptr<Platform::Material> material) override;

private:
    void OnCreate() override;
    void SetSelection(bool selectionEnabled) override;

    Platform::Handle<UI::Components::NormalizedOutline> outline;
    Platform::Handle<UI::Components::UIHex> uiHex;
};

} // namespace UI::ColoringScene
