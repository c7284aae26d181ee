/*
 * Moves the content from drags, the wheel, code and leftover speed. Drag handlers move it at once,
 * while the wheel only adds to `wheelRemainder`, which late update spends before it coasts with
 * `velocity` or springs back. Late update waits until CheckLayout() has recorded sizes from a
 * completed layout, and ends by reporting any change. ContentBounds() is the common measure of
 * where the content stands, and Correction() of how far it is beyond its limits.
 */
#include "Platform/Toolkit/Controls/ScrollView.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Toolkit/Layout/LayoutQueue.h"

#include <cmath>

namespace Platform {

namespace {

constexpr std::array BOTH_AXES{Axis::Horizontal, Axis::Vertical};
constexpr float NEGLIGIBLE_DISTANCE = 0.01f;
/// Below this speed and this distance from its goal, the content comes to rest, so that the screen can idle.
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_DISTANCE = 0.25f;
constexpr float WHEEL_SECONDS = 0.04f;

/// How far the content follows a pull beyond its end: ever less, and never by more than the viewport's length.
float RubberBand(float pull, float viewLength) {
    constexpr float GIVE = 0.55f;
    // In a viewport of 400, a pull of 100 gives 55 / 1.1375, about 48, and a pull of 1000 only
    // about 232.
    return viewLength > 0 ? pull * GIVE / (std::abs(pull) * GIVE / viewLength + 1) : 0;
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (!content || !viewport)
        return {};
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    Vec2 position;
    for (const Axis axis : BOTH_AXES) {
        // Content of 1000 behind a viewport of 400 has a range of 600; with 150 of it passed, the
        // position is 0.25. Content that fits has a range of about 0, which the second branch
        // keeps out of the division.
        const float range = Along(bounds.Size() - view.Size(), axis);
        const float passed = Along(view.Min() - bounds.Min(), axis);
        // The ends are reported exactly, for those who compare with 0 and 1.
        if (std::abs(passed) <= NEGLIGIBLE_DISTANCE)
            Along(position, axis) = 0;
        else if (range <= NEGLIGIBLE_DISTANCE || std::abs(passed - range) <= NEGLIGIBLE_DISTANCE)
            Along(position, axis) = passed > 0 ? 1 : 0;
        else
            Along(position, axis) = passed / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    for (const Axis axis : BOTH_AXES)
        SetNormalizedPosition(axis, Along(value, axis));
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
    if (!content || !viewport || !std::isfinite(value))
        return;
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    Vec2 shift;
    // The getter's formula solved for the move: at 150 passed of a range of 600, a value of 0.5
    // gives 150 - 300 = -150.
    Along(shift, axis) = Along(view.Min() - bounds.Min() - value * (bounds.Size() - view.Size()), axis);
    // Finer than the getter's tolerance, so that a caller who eases toward a position does not stall short of it.
    if (glm::length(shift) <= NEGLIGIBLE_DISTANCE / 10)
        return;
    MoveContent(shift);
    Along(velocity, axis) = Along(wheelRemainder, axis) = 0;
}

void ScrollView::StopMovement() {
    velocity = wheelRemainder = {};
}

// Needs both `content` and `viewport` to be set. For a view from 0 to 400 and no margin, a box
// from 420 to 460 gives a shift of -60. The correction then keeps the content within its limits,
// even if that costs part of the margin.
void ScrollView::Reveal(const Box& box, float margin) {
    const Rect shown = box.RectIn(viewport->Owner()), view = viewport->LocalRect();
    const Vec2 shift = Scrollable(glm::max(view.Min() + margin - shown.Min(), 0.0f) +
                                  glm::min(view.Max() - margin - shown.Max(), 0.0f));
    StopMovement();
    MoveContent(shift + Correction(shift));
}

void ScrollView::OnDragPrepare(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        StopMovement();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !ActiveAndEnabled() || !content || !viewport)
        return;
    dragging = true;
    dragPointer = event.pointerId;
    wheelRemainder = {};
    previousPosition = content->AnchoredPosition();
    // Measured from where the press began, so the distance covered before the drag was recognized
    // is not lost.
    dragAnchor = previousPosition - viewport->ScreenToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsOwnDrag(event))
        return;
    // Worked out from the anchor and not from the last event, so errors do not add up and the
    // content meets the pointer again after an overscroll.
    Vec2 shift = Scrollable(dragAnchor + viewport->ScreenToLocal(event.position) - content->AnchoredPosition());
    const Vec2 correction = Correction(shift);
    shift += correction;
    // The full correction puts the content at its limit, and the rubber band gives part of it
    // back. Pulled 100 too far in a viewport of 400, the content stands about 48 beyond its end.
    if (movement == ScrollMovement::Elastic)
        shift -= Vec2(RubberBand(correction.x, viewport->Width()), RubberBand(correction.y, viewport->Height()));
    MoveContent(shift);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (IsOwnDrag(event))
        dragging = false;
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    // Most mice have one wheel, so it also serves a view that scrolls only sideways.
    const Vec2 steps = Scrollable({vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y});
    // False leaves the wheel to the views around this one, also when the step is along an axis
    // that does not scroll here.
    if (wheelStep == 0 || steps == Vec2() || dragging)
        return false;
    velocity = {};
    wheelRemainder += steps * wheelStep;
    return true;
}

void ScrollView::OnEnable() {
    // No measured content size is negative, so the next completed layout counts as a change even
    // if the sizes are the same as before.
    laidOutSizes = Vec4(-1);
    Global<LayoutQueue>().Completed.Add(this, &ScrollView::CheckLayout);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
    Global<LayoutQueue>().Completed.Remove(this, &ScrollView::CheckLayout);
}

void ScrollView::OnLateUpdate() {
    // Until its first layout the content has no size, and would be pulled away from a position set by code.
    if (!content || !viewport || laidOutSizes.x < 0)
        return;
    // The speed below is divided by this time, so a frame in which none has passed moves nothing
    // but still reports.
    if (const float seconds = FrameTime::UnscaledDelta(); seconds > 0) {
        if (dragging) {
            constexpr float SPEED_AVERAGING_SECONDS = 0.05f;
            const Vec2 speed = (content->AnchoredPosition() - previousPosition) / seconds;
            // A frame of 0.01 seconds goes a fifth of the way to the speed just measured. Holding
            // still before the release therefore wears the speed down, and the content is not
            // flung.
            velocity = inertia ? Lerp(velocity, speed, seconds / SPEED_AVERAGING_SECONDS) : Vec2();
        } else {
            FollowWheel(seconds);
            Coast(seconds);
        }
    }
    previousPosition = content->AnchoredPosition();
    ReportMovement();
}

Vec2 ScrollView::Scrollable(Vec2 shift) const {
    return {horizontal ? shift.x : 0, vertical ? shift.y : 0};
}

bool ScrollView::IsOwnDrag(const PointerEvent& event) const {
    return dragging && event.button == MouseButton::Left && event.pointerId == dragPointer;
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = content->RectIn(viewport->Owner());
    // Content of 300 with a pivot of 0.5 in a viewport of 400 lacks 100 and grows by 50 at each
    // end. The bounds are thus never smaller than the view, and small content has one resting
    // place.
    const Vec2 shortfall = glm::max(viewport->Size() - bounds.Size(), 0.0f);
    const Vec2 min = bounds.Min() - shortfall * content->Pivot();
    return Rect::FromMinMax(min, min + bounds.Size() + shortfall);
}

Vec2 ScrollView::Correction(Vec2 shift) const {
    if (movement == ScrollMovement::Unrestricted)
        return {};
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    // For a view from 0 to 400, content from 20 to 1020 gives -20, and content from -700 to 300
    // gives 100. At most one term per axis counts, since the bounds are at least as long as the
    // view.
    Vec2 correction =
        glm::min(view.Min() - bounds.Min() - shift, 0.0f) + glm::max(view.Max() - bounds.Max() - shift, 0.0f);
    for (const Axis axis : BOTH_AXES)
        if (std::abs(Along(correction, axis)) <= NEGLIGIBLE_DISTANCE)
            Along(correction, axis) = 0;
    return Scrollable(correction);
}

void ScrollView::MoveContent(Vec2 shift) {
    if (shift != Vec2())
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

// Each axis takes one of three ways: elastic content well beyond its end springs back, any smaller
// or inelastic excess is removed in one step, and content within its limits runs on with its
// inertia.
void ScrollView::Coast(float seconds) {
    const Vec2 correction = Correction();
    Vec2 shift;
    for (const Axis axis : BOTH_AXES) {
        float& speed = Along(velocity, axis);
        const float back = Along(correction, axis);
        if (movement == ScrollMovement::Elastic && std::abs(back) > RESTING_DISTANCE) {
            Along(shift, axis) = SmoothDamp(0, back, speed, elasticity, seconds);
        } else if (back != 0) {
            Along(shift, axis) = back;
            speed = 0;
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000
            // is 135 after a second, however many frames that took.
            speed = inertia && std::abs(speed) >= RESTING_SPEED ? speed * std::pow(deceleration, seconds) : 0;
            Along(shift, axis) = speed * seconds;
        }
    }
    shift = Scrollable(shift);
    // Clamped content is corrected before it moves, so it does not show beyond its end even for
    // one frame.
    MoveContent(movement == ScrollMovement::Clamped ? shift + Correction(shift) : shift);
}

void ScrollView::FollowWheel(float seconds) {
    if (wheelRemainder == Vec2())
        return;
    // Cuts off what would lead beyond the end: with 180 left to go but only 50 to the limit, 50
    // remains.
    wheelRemainder += Correction(wheelRemainder);
    const bool arrives = glm::length(wheelRemainder) < 1;
    // A frame of 0.016 seconds covers about a third of the rest. As that alone would never arrive,
    // the last piece under one unit is done at once.
    const Vec2 shift = arrives ? wheelRemainder : wheelRemainder * (1 - std::exp(-seconds / WHEEL_SECONDS));
    wheelRemainder -= shift;
    MoveContent(shift);
}

void ScrollView::ReportMovement() {
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    if (bounds == reportedContent && view == reportedViewport)
        return;
    // Stored before the event is raised, so the next report is measured from what the listeners
    // were told.
    reportedContent = bounds;
    reportedViewport = view;
    ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::CheckLayout() {
    if (!content || !viewport)
        return;
    const Vec4 sizes(glm::max(content->Size(), 0.0f), viewport->Size());
    if (std::exchange(laidOutSizes, sizes) != sizes)
        OnLayoutComplete();
}

} // namespace Platform
