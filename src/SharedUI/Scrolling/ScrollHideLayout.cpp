/*
 * Scroll positions come from the followed view and shrink the chosen layout sizes by the distance
 * scrolled, separately on each axis. While the component is inactive the latest position is only
 * kept, and it is applied on the next enable.
 */
#include "SharedUI/Scrolling/ScrollHideLayout.h"

namespace UI {

using namespace Platform;

void ScrollHideLayout::OnCreate() {
    if (!scrolRectMonitor)
        SetScrolRectMonitor(scroll);
    layoutElement = Owner().Require<LayoutElement>();
    // Taken once, because Follow later overwrites the element's own sizes.
    maxValueMin = {layoutElement->MinWidth(), layoutElement->MinHeight()};
    maxValuePerfect = {layoutElement->PreferredWidth(), layoutElement->PreferredHeight()};
}

void ScrollHideLayout::OnEnable() {
    if (const auto position = std::exchange(offlineScrollValue, std::nullopt))
        OnScrollHandler(*position);
}

void ScrollHideLayout::SetScrolRectMonitor(Handle<ScrollView> view) {
    // The old view must be let go first, or both would drive the header.
    if (scrolRectMonitor)
        scrolRectMonitor->ValueChanged.Remove(this, &ScrollHideLayout::OnScrollHandler);
    scrolRectMonitor = view;
    if (!view)
        return;
    view->ValueChanged.Add(this, &ScrollHideLayout::OnScrollHandler);
    OnScrollHandler(view->NormalizedPosition());
}

void ScrollHideLayout::OnScrollHandler(Vec2 position) {
    if (!ActiveAndEnabled()) {
        offlineScrollValue = position;
    } else if (scrolRectMonitor) {
        Follow(Axis::Horizontal, position.x);
        Follow(Axis::Vertical, position.y);
    }
}

void ScrollHideLayout::Follow(Axis axis, float position) {
    const float range = Along(scrolRectMonitor->content->Size() - scrolRectMonitor->viewport->Size(), axis);
    // Position 1 is the open end, and one below 0, past the far end, counts as 0. With content of
    // 1500 in a viewport of 500, position 0.95 means 50 scrolled, which leaves 30 of a header of
    // 80.
    const float scrolled = range * (1 - std::max(position, 0.0f));
    const auto follow = [&](float& size, Vec2 openSize) {
        const float open = Along(openSize, axis);
        // An unset size stays unset.
        if (size != LayoutSizes::UNSET)
            size = range < 2 * size ? open : Clamp(open - scrolled, 0, open);
    };

    LayoutSizes sizes = layoutElement->Sizes(axis);
    if (modifyMin)
        follow(sizes.min, maxValueMin);
    if (modifyPerfect)
        follow(sizes.preferred, maxValuePerfect);
    layoutElement->SetSizes(axis, sizes);
}

} // namespace UI
