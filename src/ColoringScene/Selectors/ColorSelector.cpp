/*
 * Colors a swatch and switches its selection mark. The animated kind adds a routine that scales
 * the mark a little each frame and is stopped on the next change of selection.
 */
#include "ColoringScene/Selectors/ColorSelector.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::ColoringScene {

using namespace Platform;

void ColorSelector::SetColor(Platform::Color newColor) {
    StoreColor(newColor);
    ColorSprite->SetColor(newColor);
}

void ColorSelector::SetMaterial(std::shared_ptr<Material> material) {
    if (material)
        ColorSprite->SetMaterial(std::move(material));
}

void ColorSelector::SetSelection(bool selectionEnabled) {
    selected = selectionEnabled;
    if (SelectionObject)
        SelectionObject->SetEnabled(selected);
}

void ColorSelectorAnimated::SetSelection(bool selectionEnabled) {
    // Compares with the old value, so the base call that overwrites `selected` has to come after
    // this.
    if (selectionEnabled == selected)
        return;
    currentAnimation.Stop();
    if (selectionEnabled)
        currentAnimation = StartRoutine(Grow());
    else
        SelectionObject->Owner().SetLocalScale(Vec2(defaultScale));
    ColorSelector::SetSelection(selectionEnabled);
}

Routine ColorSelectorAnimated::Grow() {
    constexpr float SECONDS = 0.25f;

    for (float time = 0; time < SECONDS;) {
        // Time is added before the scale is set, so the last step reaches the full size: frames of
        // 0.1 s give ratios of 0.4, 0.8 and 1.2.
        time += FrameTime::Delta();
        SelectionObject->Owner().SetLocalScale(Vec2(Lerp(defaultScale, selectedScale, time / SECONDS)));
        co_await NextFrame();
    }
}

} // namespace UI::ColoringScene
