#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"
#include "Platform/Toolkit/Layout/GridLayout.h"

#include <optional>
#include <vector>

namespace UI::Components {

/// The content of a vertical scroll view that shows a long list with a few cells. It is as high as all its virtual
/// items; item v goes to cell v modulo the number of cells, and the owner fills a cell when it is told what it shows.
/// A cell is often announced twice with the same item.
class ScrolledGridLayoutGroup : public Platform::GridLayout {
public:
    /// Set these two before the grid is created.
    Platform::Handle<Platform::ScrollView> ParentScrollRect;
    Platform::Handle<Platform::Box> Viewport;

    Platform::Event<int /*cell*/, int /*virtualIndex*/> OnChangeVisibleItem;
    /// The owner adds that many children in its handler.
    Platform::Event<int /*missing*/> OnNotEnoughElements;
    Platform::Event<> OnAllElementsPlaced;

    [[nodiscard]] int VirtualChildrenCount() const { return virtualChildrenCount; }
    /// Never less than the active cells, so the owner hides those that lie beyond its data.
    void SetVirtualChildrenCount(int value);
    /// How many viewport heights are kept filled before and after the visible one.
    [[nodiscard]] float AdditionalPreLoadingPage() const { return additionalPreLoadingPage; }
    void SetAdditionalPreLoadingPage(float value) { SetAndMark(additionalPreLoadingPage, std::max(value, 0.0f)); }

    /// Hands the items in and near the viewport to their cells now.
    void UpdateVisibility();
    [[nodiscard]] int GetVirtualIndex(int transformIndex) const;
    /// The vertical scroll position, not clamped, that has the item's row at the top; 1 if nothing can scroll yet.
    [[nodiscard]] float GetScrollPosition(int virtualIndex) const;

    void RebuildAllElements() { MarkLayout(); }
    void ForceRebuildAllElements() { Platform::Layout::RebuildNow(Owner()); }

    void Arrange(Platform::Axis axis) override;

protected:
    void OnCreate() override;
    [[nodiscard]] int ItemCount() const override { return virtualChildrenCount; }
    virtual void Scrolled(Platform::Vec2 /*scrollValue*/) { UpdateVisibility(); }

private:
    struct CellState {
        std::optional<int> shownItem;
        std::optional<int> placedAt;
    };

    Platform::Routine RefillNextFrame();
    void Refill();
    [[nodiscard]] int ActiveCellCount() const;
    [[nodiscard]] int MinimalCellCount() const;
    void MapVisibleItems();
    void PlaceMovedCells();

    std::vector<CellState> cellStates;
    int virtualChildrenCount = 0;
    float additionalPreLoadingPage = 0;
};

} // namespace UI::Components
