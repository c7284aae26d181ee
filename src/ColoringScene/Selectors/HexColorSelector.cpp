/*
 * Colors a cell together with its outline, and enlarges and raises the selected one. The
 * components are fetched in OnCreate(), which must run before the other methods.
 */
#include "ColoringScene/Selectors/HexColorSelector.h"

#include "Platform/Toolkit/Layout/Layout.h"

namespace UI::ColoringScene {

using namespace Platform;

void HexColorSelector::OnCreate() {
    button = Owner().Require<Platform::Button>();
    outline = Owner().Require<UI::Components::NormalizedOutline>();
    uiHex = Owner().Require<UI::Components::UIHex>();
    color = button->Tints().normal;
}

void HexColorSelector::SetColor(Platform::Color newColor) {
    StoreColor(newColor);
    uiHex->SetColor(newColor);

    // The blend is weighted by coverage and divided by the total. Half-opaque white over opaque
    // red (1, 0, 0) gives weights of 0.5 and 0.5, and an outline of (1, 0.5, 0.5).
    const float over = outlineBlend.a;
    const float under = newColor.a * (1 - over);
    outline->SetEffectColor(((outlineBlend * over + newColor * under) * (1 / (over + under))).WithAlpha(1));
}

void HexColorSelector::SetMaterial(std::shared_ptr<Material> material) {
    if (material)
        uiHex->SetMaterial(std::move(material));
}

void HexColorSelector::SetSelection(bool selectionEnabled) {
    selected = selectionEnabled;
    outline->SetRadius(selected ? OutlineSelected : OutlineNormal);
    // Later siblings are drawn on top. Deselecting does not move the cell back, so the order of
    // the children changes with use.
    if (selected)
        Owner().SetAsLastSibling();
    Owner().SetLocalScale(Vec2(selected ? 1.2f : 1));
    Owner().SetLocalPosition(Vec3(selected ? 1 : 0));
    Layout::Mark(*Owner().Parent()); // In a honeycomb, the group has the last word on its place.
}

} // namespace UI::ColoringScene
