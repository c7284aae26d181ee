/*
 * Scrolls the strip just far enough to bring the chosen tab into view, and slides a marker onto
 * it. UpdateItems measures a range of scroll positions for each tab, ScrollTo picks a target from
 * that range, and the late updates ease the strip and the marker towards their targets. The
 * measures are not refreshed on their own, so UpdateItems has to run again after the tabs change.
 */
#include "Gallery/Tabs/UIScrollViewportMagnet.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/FrameTime.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;
using Utility::Logs::DebugLog;

void UIScrollViewportMagnetHandler::Retarget(float& target, float value) {
    target = value;
    animated = true;
}

void UIScrollViewportMagnetHandler::OnLateUpdate() {
    constexpr float CLOSE_ENOUGH = 0.1f;
    if (!animated)
        return;
    Box& box = OwnBox();
    const float left =
        SmoothDamp(box.AnchoredPosition().x, positionTarget, positionVelocity, animationTime, FrameTime::Delta());
    const float width = SmoothDamp(box.Width(), sizeTarget, sizeVelocity, animationTime, FrameTime::Delta());
    // The two distances are added: 0.06 in position and 0.03 in width make 0.09, which ends the
    // animation and puts both exactly on target.
    animated = std::abs(left - positionTarget) + std::abs(width - sizeTarget) > CLOSE_ENOUGH;
    box.SetAnchoredPosition({animated ? left : positionTarget, box.AnchoredPosition().y});
    box.SetSize(Axis::Horizontal, animated ? width : sizeTarget);
}

void UIScrollViewportMagnet::UpdateItems() {
    const Box& content = *scrollRect->content;
    const Node& container = content.Owner();
    if (container.ChildCount() == 0)
        return DebugLog::LogWarning("UIScrollRectMagnet Warning: no children in " + container.Name());

    const float width = scrollRect->viewport->Width();
    const float range = content.Width() - width;
    const float margin = treshold * width;
    positions.clear();
    // Child 0 is skipped, so child i becomes item i - 1 and items count from 0.
    for (int i = 1; i < container.ChildCount(); ++i) {
        const Rect tab = container.Child(i).Require<Box>().RectIn(container);
        const float left = tab.x - content.LocalRect().x;
        // Tabs that all fit are in view at any position.
        positions.push_back({.ScrollMin = range > 0 ? Clamp01((left + tab.width + margin - width) / range) : 0,
                             .ScrollMax = range > 0 ? Clamp01((left - margin) / range) : 1,
                             .PositionMin = left,
                             .Size = tab.width});
    }
}

void UIScrollViewportMagnet::ScrollTo(int item) {
    if (positions.empty())
        return;
    if (item < 0 || item >= int(positions.size()))
        return DebugLog::LogErrorFormat("Can't ScrollTo {0}", item);

    const MagnetPosition& tab = positions[item];
    if (magnetHandler) {
        magnetHandler->SetPosition(tab.PositionMin);
        magnetHandler->SetSize(tab.Size);
    }
    const float position = scrollRect->NormalizedPosition(Axis::Horizontal);
    // A position within the tab's range is its own target, so nothing moves. For 0.4 to 0.77, a
    // position of 0.5 stays and 0.2 goes to 0.4.
    target = Clamp(position, tab.ScrollMin, tab.ScrollMax);
    scrollRequested = target != position;
    velocity = 0;
}

void UIScrollViewportMagnet::OnDragBegin(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        dragInProgress = true;
        // The drag drops the pending scroll altogether; after it ends, the strip waits for the
        // next ScrollTo.
        scrollRequested = false;
    }
}

void UIScrollViewportMagnet::OnDragEnd(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        dragInProgress = false;
}

void UIScrollViewportMagnet::OnLateUpdate() {
    if (dragInProgress || !scrollRequested)
        return;
    const float position = SmoothDamp(scrollRect->NormalizedPosition(Axis::Horizontal), target, velocity,
                                      scrollRect->elasticity, FrameTime::UnscaledDelta());
    // The last step lands exactly on the target, so the easing does not run on over tiny
    // remainders.
    scrollRequested = std::abs(position - target) >= 0.0001f;
    scrollRect->SetNormalizedPosition(Axis::Horizontal, scrollRequested ? position : target);
}

} // namespace UI::MainMenu::GridBuilder
