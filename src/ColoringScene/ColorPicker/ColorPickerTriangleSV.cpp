/*
 * Converts between points of the triangle and pairs of saturation and value. ParseTouchEvent and
 * PositionOf are inverses of each other, so a change to one formula needs the matching change in
 * the other.
 */
#include "ColoringScene/ColorPicker/ColorPickerTriangleSV.h"

#include "Foundation/Geometry/Planimetry.h"
#include "Foundation/Utility/Extensions/NumericUtilities.h"
#include "Platform/Graphics/Material.h"

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;
using UI::Components::UITriangle;
using ::Utility::Extensions::NumericUtilities;

void ColorPickerTriangleSV::SetHue(float value) {
    hue = Clamp01(value);
    // activeHue starts at -1, outside the clamped range, so the first hue is written even if it is
    // 0.
    if (Approximately(hue, activeHue))
        return;
    activeHue = hue;
    Owner().Require<UITriangle>().GetMaterial()->SetFloat("_Hue", hue);
}

void ColorPickerTriangleSV::ParseTouchEvent(const PointerEvent& event, float presentSaturation) {
    constexpr float NEARLY_BLACK = 1e-4f;

    const Rect rect = OwnBox().LocalRect();
    const Vec2 touch = OwnBox().ScreenToLocal(event.position);
    const Vec2 toCenter = (rect.Center() - (pointerOverPicker ? touch : HeldOnEdge(touch))) / rect.Size();
    // The divisor is three times the value. At the white corner toCenter is about (0.433, 0.25),
    // which gives divisor 3, value 1 and saturation 0. At black it is 0, hence the check before
    // dividing.
    const float divisor = 2 * NumericUtilities::Sqrt3 * toCenter.x - 2 * toCenter.y + 2;
    const float saturation = divisor < NEARLY_BLACK ? presentSaturation : (1 - 4 * toCenter.y) / divisor;
    SVChanged.Raise(Clamp01(saturation), Clamp01(divisor / 3));
}

Vec2 ColorPickerTriangleSV::HeldOnEdge(Vec2 point) const {
    const Vec2 center = OwnBox().LocalRect().Center();
    const auto& contour = Owner().Require<UITriangle>().MeshContour();
    if (contour.empty())
        return point;
    // Follows the ray from the center to the point. Without a hit the point is kept, and clamping
    // in ParseTouchEvent still bounds the result.
    return Geometry::Planimetry::TryToIntersectRayAndPolygon(contour, center, point).value_or(point);
}

Vec2 ColorPickerTriangleSV::PositionOf(float saturation, float value) const {
    const Rect rect = OwnBox().LocalRect();
    // Full saturation and value give (0, -0.5), which is half the height above the center: the
    // apex.
    const Vec2 toCenter{(2 * value - value * saturation - 1) * NumericUtilities::Sqrt3 / 4,
                        (1 - 3 * saturation * value) / 4};
    return rect.Center() - rect.Size() * toCenter;
}

} // namespace UI::ColoringScene::ColorPicker
