/*
 * Shows a long list through a few recycled cells. A vertical layout pass sets the geometry and
 * then refills: it asks the owner for missing cells, collects them and maps the visible items onto
 * them. Scrolling runs only the mapping. The per-cell state links the two steps of that mapping,
 * one writing which item a cell shows and the other moving the cells whose item has changed.
 */
#include "SharedUI/Components/ScrolledGridLayoutGroup.h"

#include <algorithm>

namespace UI::Components {

using namespace Platform;

void ScrolledGridLayoutGroup::OnCreate() {
    if (ParentScrollRect)
        ParentScrollRect->ValueChanged.Add(this, &ScrolledGridLayoutGroup::Scrolled);
    else
        Log::Error("No parent ScrollRect specified for ScrolledGridLayoutGroup");
}

void ScrolledGridLayoutGroup::SetVirtualChildrenCount(int value) {
    SetAndMark(virtualChildrenCount, std::max(value, ActiveCellCount()));
}

int ScrolledGridLayoutGroup::GetVirtualIndex(int transformIndex) const {
    const bool known = transformIndex >= 0 && transformIndex < int(cellStates.size());
    return known ? cellStates[transformIndex].shownItem.value_or(transformIndex) : transformIndex;
}

float ScrolledGridLayoutGroup::GetScrollPosition(int virtualIndex) const {
    const float range = Viewport ? OwnBox().Height() - Viewport->Height() : 0;
    if (MinColumns() == 0 || range == 0)
        return 1;
    // With a content height of 2000, a viewport of 500, rows of 100, three columns and no padding,
    // item 15 is in row 5 and gives 1 - 500 / 1500, about 0.67. The top of the list is 1.
    const int row = virtualIndex / MinColumns();
    return 1 - ((CellSize().y + Spacing().y) * float(row) + Padding().top) / range;
}

void ScrolledGridLayoutGroup::Arrange(Axis axis) {
    if (axis == Axis::Horizontal)
        return GridLayout::Arrange(axis);
    UpdateGeometry();
    if (!Layout::IsRebuilding())
        return Refill();
    // The owner's handlers add children, which must not happen in the middle of a rebuild.
    StopAllRoutines();
    // Stopping the earlier routines first leaves one refill pending, however many rebuilds ask for
    // it.
    StartRoutine(RefillNextFrame());
}

Routine ScrolledGridLayoutGroup::RefillNextFrame() {
    co_await NextFrame();
    Refill();
}

void ScrolledGridLayoutGroup::Refill() {
    // With 100 items, room for 12 cells and 9 active ones, it asks for 3. The handler must add
    // them before the cells are collected below.
    if (const int missing = std::min(virtualChildrenCount, MinimalCellCount()) - ActiveCellCount(); missing > 0)
        OnNotEnoughElements.Raise(missing);
    // This also forgets where the cells were placed, so each is placed and announced again even if
    // its item is the same.
    cellStates.clear();
    CollectCells();
    UpdateVisibility();
}

int ScrolledGridLayoutGroup::ActiveCellCount() const {
    return int(
        std::ranges::count_if(Cells(), [](const Handle<Box>& cell) { return cell && cell->Owner().ActiveSelf(); }));
}

int ScrolledGridLayoutGroup::MinimalCellCount() const {
    if (!Viewport)
        return 0;
    if (Viewport->Size() == Vec2())
        Log::Warning("ScrolledGridLayoutGroup: Viewport have zero size");
    const Axis scrolled = Across(StartAxis());
    const float pages = 2 * additionalPreLoadingPage + 1;
    // The extra line covers rows cut off at the edges. A viewport of 500, rows of 100 and half a
    // page of preloading give 500 * 2 / 100 + 1 = 11 lines, or 33 cells in three columns.
    const float lines = Along(Viewport->Size(), scrolled) * pages / Along(CellSize() + Spacing(), scrolled) + 1;
    return TruncateToInt(double(MinColumns()) * std::ceil(lines));
}

void ScrolledGridLayoutGroup::UpdateVisibility() {
    // The mapping divides by the height and takes items modulo the number of cells, so neither may
    // be zero.
    if (!ParentScrollRect || !Viewport || Cells().empty() || OwnBox().Height() <= 0)
        return;
    MapVisibleItems();
    PlaceMovedCells();
    OnAllElementsPlaced.Raise();
}

void ScrolledGridLayoutGroup::MapVisibleItems() {
    // All of these are fractions of the content's height.
    const float height = OwnBox().Height();
    const float row = (CellSize().y + Spacing().y) / height;
    const float page = Clamp01(Viewport->Height() / height);
    const float scrolled = 1 - ParentScrollRect->NormalizedPosition(Axis::Vertical);
    const float top = scrolled * std::max(height - Viewport->Height(), 0.0f) / height - Padding().top / height;

    const auto firstItemOf = [&](float line) {
        return TruncateToInt(Clamp(double(MinColumns()) * line, 0, virtualChildrenCount));
    };
    int first = firstItemOf(std::floor((top - page * additionalPreLoadingPage) / row));
    int end = firstItemOf(std::ceil((top + page * (additionalPreLoadingPage + 1)) / row));

    const int cellCount = int(Cells().size());
    if (end - first > cellCount) {
        // The viewport has grown since the cells were counted. Two items would take turns in one cell, and load their
        // pictures again in every frame, so those farthest from the view go without.
        const int firstSeen = firstItemOf(std::floor(top / row)), endSeen = firstItemOf(std::ceil((top + page) / row));
        // Centres the cells on the visible items without leaving the range: for items 21 to 38,
        // all seen, and 12 cells, first is (21 + 39 - 12) / 2 = 24.
        first = std::clamp((firstSeen + endSeen - cellCount) / 2, first, end - cellCount);
        end = first + cellCount;
    }
    cellStates.resize(cellCount);
    for (int item = first; item < end; ++item) {
        // The range is no longer than the number of cells, so no two items share one, and an item
        // keeps its cell while it stays in range. With 18 cells, item 21 goes to cell 3.
        cellStates.at(item % cellCount).shownItem = item;
        OnChangeVisibleItem.Raise(item % cellCount, item);
    }
}

void ScrolledGridLayoutGroup::PlaceMovedCells() {
    for (int cell = 0; cell < int(std::min(Cells().size(), cellStates.size())); ++cell) {
        // A cell that has not been given an item falls back to its own index.
        const int item = GetVirtualIndex(cell);
        if (!Cells()[cell] || std::exchange(cellStates[cell].placedAt, item) == item)
            continue;
        PlaceCell(*Cells()[cell], item);
        OnChangeVisibleItem.Raise(cell, item);
    }
}

} // namespace UI::Components
