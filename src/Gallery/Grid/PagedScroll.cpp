/*
 * Implements a scroll view that settles on whole pages, and the nested views that share its drags.
 * ChangeTargetPage turns a page number into a normalized position, and the late update eases
 * towards it, reports arrival and then the pages in view. SetPages has to come before
 * ChangeTargetPage, which relies on the step it computes. A nested view decides at the start of a
 * drag whether to keep it or pass it to its parent.
 */
#include "Gallery/Grid/PagedScroll.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;

// Five pages in a row give maxPage 4 and a step of 0.25; an axis with a single page gets step 0
// instead of a division by zero. The target position is not recomputed here, so callers have to
// set the target again.
void UIScrollRectOuter::SetPages(Vec2i value) {
    pages = value;
    visiblePage.assign(std::max(pages.y == 1 ? pages.x : pages.y, 0), false);
    maxPage = glm::max(pages - 1, 0);
    for (const int axis : {0, 1})
        positionStep[axis] = maxPage[axis] > 0 ? 1 / float(maxPage[axis]) : 0;
}

void UIScrollRectOuter::ChangeTargetPage(Vec2i page) {
    const bool changed = std::exchange(activePage, page).x != page.x;
    targetPosition = positionStep * Vec2(page);
    // The first call raises the event even for the page that activePage already held, so that the
    // opening page gets activated. The exchange stands first because a true left operand of the
    // other order would skip it and leave the flag unset.
    if (!std::exchange(hasSetActivePage, true) || changed)
        OnTargetPageChanged(page.x);
}

void UIScrollRectOuter::ChangeTargetPage(int page, Axis axis) {
    ChangeTargetPage(axis == Axis::Horizontal ? Vec2i(page, activePage.y) : Vec2i(activePage.x, page));
}

Vec2 UIScrollRectOuter::ConvertPositionToPageNumber() const {
    return NormalizedPosition() * Vec2(maxPage);
}

void UIScrollRectOuter::UpdateChildren() {
    for (UIScrollRectInner* inner : Owner().GetAllInChildren<UIScrollRectInner>())
        inner->Parent = this;
}

void UIScrollRectOuter::OnDragBegin(const PointerEvent& event) {
    if (event.button == MouseButton::Left && ActiveAndEnabled()) {
        ForceSnapEnd(); // The threshold is measured from a whole page.
        dragInProgress = true;
    }
    ScrollView::OnDragBegin(event);
}

void UIScrollRectOuter::OnDragEnd(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        const Vec2 proposal = ConvertPositionToPageNumber();
        const Vec2i page(horizontal ? ApplyTreshold(proposal.x, Axis::Horizontal) : activePage.x,
                         vertical ? ApplyTreshold(proposal.y, Axis::Vertical) : activePage.y);
        // A drag can propose a page beyond either end, hence the clamp.
        ChangeTargetPage(glm::clamp(page, Vec2i(), maxPage));
        dragInProgress = false;
    }
    ScrollView::OnDragEnd(event);
    // EaseToTarget starts from this velocity, so clearing it lets the easing begin from rest.
    velocity = {};
}

// Past the threshold, the page is rounded in the direction of the drag. From page 2 with a
// threshold of 0.2, 2.25 goes to 3 and 1.75 to 1, while 2.1 falls back to 2.
int UIScrollRectOuter::ApplyTreshold(float proposal, Axis axis) const {
    const auto page = float(activePage[int(axis)]);
    if (proposal >= page + treshold)
        return CeilToInt(proposal);
    return proposal <= page - treshold ? FloorToInt(proposal) : RoundToInt(proposal);
}

void UIScrollRectOuter::OnLateUpdate() {
    const Vec2 position = NormalizedPosition();
    // Only the horizontal distance decides arrival. The exchange makes both pages equal, so it is
    // reported once; if the target moves from 0 to 1 and on to 2 before the view settles, the
    // report is 0 to 2.
    if (!dragInProgress && std::abs(position.x - targetPosition.x) < 0.001f && oldActivePage != activePage)
        OnActivePageChanged(std::exchange(oldActivePage, activePage).x, activePage.x);

    const bool resting = Approximately(position.x, targetPosition.x) && Approximately(position.y, targetPosition.y);
    if (dragInProgress || resting)
        ScrollView::OnLateUpdate();
    else
        EaseToTarget();
    // Comes after the move, so that the pages reported match this frame's position.
    ActionOnChangedVisiblePages();
}

void UIScrollRectOuter::EaseToTarget() {
    constexpr float SMALLEST_STEP = 0.01f; // In the content's units.
    const Vec2 position = NormalizedPosition();
    Vec2 speed = velocity;
    const Vec2 next(SmoothDamp(position.x, targetPosition.x, speed.x, elasticity, FrameTime::UnscaledDelta()),
                    SmoothDamp(position.y, targetPosition.y, speed.y, elasticity, FrameTime::UnscaledDelta()));
    // Smoothing alone would creep ever closer in tiny steps. The step is converted to content
    // units by the scrollable length: 0.000002 over 4000 units is 0.008, below the limit, so the
    // view jumps to the target.
    const bool arrives = glm::length((next - position) * (content->Size() - viewport->Size())) < SMALLEST_STEP;
    SetNormalizedPosition(arrives ? targetPosition : next);
    velocity = arrives ? Vec2() : speed;
}

void UIScrollRectOuter::ActionOnChangedVisiblePages() {
    // In pages, from the start of the content. An edge that merely touches the viewport does not count.
    constexpr float TOUCHING = 0.0001f;
    const Axis axis = pages.y == 1 ? Axis::Horizontal : Axis::Vertical;
    const auto count = float(visiblePage.size());
    // The viewport's length in pages. With five pages and room for one, position 0.25 gives start
    // 1 and shows page 1 alone; 0.3 gives start 1.2 and shows pages 1 and 2.
    const float width = Along(viewport->Size(), axis) / Along(content->Size(), axis) * count;
    const float start = NormalizedPosition(axis) * (count - width);
    for (std::size_t page = 0; page < visiblePage.size(); ++page) {
        const bool visible = start < float(page + 1) - TOUCHING && start + width > float(page) + TOUCHING;
        if (visiblePage[page] != visible) {
            visiblePage[page] = visible;
            VisiblePageChanged.Raise(int(page), visible);
        }
    }
}

void UIScrollRectInner::OnDragBegin(const PointerEvent& event) {
    // Decided once and kept until the drag ends, so a drag that bends does not change views
    // midway. Equal movement counts as vertical.
    scrollingHorizontal = std::abs(event.delta.x) > std::abs(event.delta.y);
    ScrollCaptured() ? ScrollView::OnDragBegin(event) : Parent->OnDragBegin(event);
}

void UIScrollRectInner::OnDrag(const PointerEvent& event) {
    ScrollCaptured() ? ScrollView::OnDrag(event) : Parent->OnDrag(event);
}

void UIScrollRectInner::OnDragEnd(const PointerEvent& event) {
    if (ScrollCaptured())
        return ScrollView::OnDragEnd(event);
    Parent->OnDragEnd(event);
    // Reset only after the parent has been told, since ScrollCaptured depends on this flag.
    scrollingHorizontal = false;
}

} // namespace UI::MainMenu::GridBuilder
