/*
 * Feeds the ring's material its sprite rectangle and width, and turns a touch into a hue by its
 * direction from the center.
 */
#include "ColoringScene/ColorPicker/ColorPickerRingH.h"

#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

#include <cmath>

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;

void ColorPickerRingH::OnCreate() {
    const ImageBox* image = Owner().Get<ImageBox>();
    if (!image)
        return;
    // Without a sprite the whole texture counts as the rectangle.
    const Rect uv = image->GetSprite() ? image->GetSprite()->UvRect() : Rect{0, 0, 1, 1};
    image->GetMaterial()->SetVector("_Rect", {uv.x, uv.y, uv.width, uv.height});
}

void ColorPickerRingH::SetWidth(float value) {
    width = value;
    // activeWidth is the width last written to the material, so an unchanged value costs no write.
    if (Approximately(width, activeWidth))
        return;
    activeWidth = width;
    Owner().Require<Graphic>().GetMaterial()->SetFloat("_Width", width);
}

void ColorPickerRingH::ParseTouchEvent(const PointerEvent& event) {
    const Vec2 offset = OwnBox().ScreenToLocal(event.position) - OwnBox().LocalRect().Center();
    // The quarter turn puts 0 at the bottom. A touch to the right has angle 0, becomes PI / 2 and
    // gives hue 0.25; one at the lower left comes out as -PI / 4 and wraps to 0.875.
    const float angle = std::atan2(offset.y, offset.x) + PI / 2;
    HChanged.Raise((angle < 0 ? angle + 2 * PI : angle) / (2 * PI));
}

} // namespace UI::ColoringScene::ColorPicker
