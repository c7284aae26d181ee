/*
 * Shows a thumbnail that grows in, follows a drag within an area, and settles by a corner. While
 * dragged, its pivot is its centre, so clamping concerns the centre alone. At the drop, pivot and
 * anchors move to the nearest corner without a visible jump, and a later tap scales it from that
 * pivot, away from the edges.
 */
#include "ColoringScene/View/ExampleWidget.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::ColoringScene {

using namespace Platform;

void ExampleWidget::Init(std::shared_ptr<Sprite> exampleSprite) {
    if (!exampleSprite)
        return;
    exampleImage->SetSprite(std::move(exampleSprite));
    growing = StartRoutine(GrowIn());
}

Routine ExampleWidget::GrowIn() {
    // It has its size after a quarter of the second for which it ignores taps.
    for (float seconds = 0; seconds < 1;) {
        seconds += FrameTime::Delta();
        // The factor 4 brings the interpolation to 1 at 0.25 s; the loop runs on to a full second
        // because taps are refused while the routine lives.
        SetScale(Lerp(startScale, defaultScale, 4 * seconds));
        co_await NextFrame();
    }
}

void ExampleWidget::OnDragBegin(const PointerEvent& event) {
    isDragging = true;
    AdjustPivotAndPosition({0.5f, 0.5f});
    // Keeps the grabbed point under the pointer: pressed at x = 10 with the centre at 30, the
    // offset is 20, so a pointer at 50 asks for a centre at 70.
    offset = OwnBox().RectIn(parentTransform->Owner()).Center() - parentTransform->ScreenToLocal(event.pressPosition);
}

void ExampleWidget::OnDrag(const PointerEvent& event) {
    if (!isDragging)
        return;
    const Rect area = parentTransform->LocalRect();
    // Insets the area by half the scaled size: an area from -200 to 200 and a width of 100 let the
    // centre go from -150 to 150.
    const Vec2 low = area.Min() + ScaledSize() / 2.0f;
    const Vec2 high = area.Max() - ScaledSize() / 2.0f;
    const Vec2 wanted = parentTransform->ScreenToLocal(event.position) + offset;
    const Vec2 centre = LocalPointToParentTransform({Clamp(wanted.x, low.x, high.x), Clamp(wanted.y, low.y, high.y)});
    // Anchored and local positions have different origins, so only the difference between the
    // wanted and the present local position is added.
    OwnBox().SetAnchoredPosition(OwnBox().AnchoredPosition() + centre - Vec2(Owner().LocalPosition()));
}

void ExampleWidget::OnDragEnd(const PointerEvent& event) {
    const Vec2 drop = parentTransform->ScreenToLocal(event.position);
    // The signs of the drop point, measured from the area's own origin, choose the corner: (-30,
    // 80) gives (0, 1).
    const Vec2 corner{drop.x < 0 ? 0 : 1, drop.y < 0 ? 0 : 1};
    AdjustPivotAndPosition(corner);
    AnchorAt(corner);
    // Cleared last, so a click delivered before the drag has ended does not change the size.
    isDragging = false;
}

void ExampleWidget::OnPointerClick(const PointerEvent&) {
    if (isDragging || growing)
        return;
    isDefaultScale = !isDefaultScale;
    SetScale(isDefaultScale ? defaultScale : increasedScale);
}

void ExampleWidget::AdjustPivotAndPosition(Vec2 pivot) {
    // Computed before the pivot changes. At a scaled width of 100, going from pivot 0.5 to 1 adds
    // 50, which cancels the shift that the new pivot would cause.
    const Vec2 position = OwnBox().AnchoredPosition() + (pivot - OwnBox().Pivot()) * ScaledSize();
    OwnBox().SetPivot(pivot);
    OwnBox().SetAnchoredPosition(position);
}

void ExampleWidget::AnchorAt(Vec2 corner) {
    const Vec2 parentSize = Owner().Parent()->Require<Box>().Size();
    // The point from which the position is measured now; with stretched anchors it lies between
    // them in proportion to the pivot.
    const Vec2 anchor = OwnBox().AnchorMin() + (OwnBox().AnchorMax() - OwnBox().AnchorMin()) * OwnBox().Pivot();
    // In a parent 400 wide, going from anchor 0.5 to corner 1 turns position 150 into -50: the
    // same place.
    const Vec2 position = OwnBox().AnchoredPosition() + (anchor - corner) * parentSize;
    OwnBox().SetAnchors(corner, corner);
    OwnBox().SetAnchoredPosition(position);
}

Vec2 ExampleWidget::LocalPointToParentTransform(Vec2 localPoint) const {
    // Goes through world space, so the area need not be the thumbnail's direct parent.
    return Owner().Parent()->WorldToLocal().Point(parentTransform->Owner().LocalToWorld().Point(localPoint));
}

} // namespace UI::ColoringScene
