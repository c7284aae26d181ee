/*
 * Holds the picked color and keeps the ring, the triangle and both cursors in agreement with it.
 * Touches are routed to one of the two parts, whose event returns a new hue or shade. These
 * handlers and SetColor update hsv first and then call Present, which reads it to place the
 * cursors and raises ColorChanged.
 */
#include "ColoringScene/ColorPicker/ColorPickerHSV.h"

#include "Coloring/Palette/MaterialManager.h"

#include <cmath>

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;

void ColorPickerHSV::OnStart() {
    SVTriangle->SVChanged.Add(this, &ColorPickerHSV::OnSVChanged);
    HRing->HChanged.Add(this, &ColorPickerHSV::OnHChanged);
    UpdateColorAsync(MaterialManager::ActiveColor());
}

void ColorPickerHSV::SetColor(Platform::Color value) {
    hsv = value.ToHsv();
    Present(value);
}

Routine ColorPickerHSV::UpdateInitialColor(Platform::Color newColor) {
    co_await EndOfFrame();
    SetColor(newColor);
}

void ColorPickerHSV::OnDragBegin(const PointerEvent& event) {
    dragStarted = true;
    // The press position decides, since the pointer may have moved into the other part before the
    // drag was recognised.
    ChooseTarget(event.pressPosition);
}

void ColorPickerHSV::OnDrag(const PointerEvent& event) {
    if (hRingActive)
        HRing->ParseTouchEvent(event);
    else
        SVTriangle->ParseTouchEvent(event, hsv.saturation);
}

void ColorPickerHSV::OnPointerClick(const PointerEvent& event) {
    if (dragStarted)
        return;
    ChooseTarget(event.position);
    OnDrag(event);
}

void ColorPickerHSV::ChooseTarget(Vec2 screenPoint) {
    const Vec2 offset = OwnBox().ScreenToLocal(screenPoint) - OwnBox().LocalRect().Center();
    const float innerRadius = OwnBox().Width() * hRingWidth / 2;
    // Squared lengths spare a root. For a width of 200 and hRingWidth 0.8 the inner radius is 80,
    // and the ring takes touches from about 67 outward.
    hRingActive = glm::dot(offset, offset) >= innerRadius * innerRadius * RING_SQR_DRAG_TRESHOLD;
}

void ColorPickerHSV::OnHChanged(float hue) {
    // Hue is stored apart from the color, so turning the ring under black or gray still moves its
    // cursor.
    hsv.hue = hue;
    Present(Platform::Color::FromHsv(hue, hsv.saturation, hsv.value));
}

void ColorPickerHSV::OnSVChanged(float saturation, float value) {
    hsv = {hsv.hue, saturation, value};
    Present(Platform::Color::FromHsv(hsv.hue, saturation, value));
}

void ColorPickerHSV::Present(Platform::Color newColor) {
    color = newColor;
    SVTriangle->SetHue(hsv.hue);
    CursorSV->SetColor(color);
    CursorSV->UpdatePosition(SVTriangle->PositionOf(hsv.saturation, hsv.value));
    CursorH->UpdatePosition(RingPosition());
    ColorChanged.Raise(color);
}

Vec2 ColorPickerHSV::RingPosition() const {
    // Midway between the inner and outer radius: 90 for a width of 200 and hRingWidth 0.8.
    const float middleRadius = OwnBox().Width() * (1 + hRingWidth) / 4;
    const float angle = hsv.hue * 2 * PI;
    return OwnBox().LocalRect().Center() + middleRadius * Vec2(std::sin(angle), -std::cos(angle));
}

} // namespace UI::ColoringScene::ColorPicker
