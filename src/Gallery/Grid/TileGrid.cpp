/*
 * Feeds a grid that reuses a small set of cells for a long list. The grid asks for cells through
 * OnNotEnoughElements and says through OnChangeVisibleItem which list place a cell now stands for;
 * the handler then fills it from gridElements. A cell's index in gridPages has to match the index
 * the grid uses for it.
 */
#include "Gallery/Grid/TileGrid.h"

#include "Core/Game/GameManager.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>

namespace UI::MainMenu::GridBuilder {

using namespace Platform;

void TileGrid::OnCreate() {
    Grid().OnChangeVisibleItem.Add(this, &TileGrid::OnChangeVisibleItemHandler);
    Grid().OnNotEnoughElements.Add(this, &TileGrid::OnNotEnoughElementsHandler);
}

void TileGrid::OnDestroy() {
    for (const auto& cell : gridPages)
        cell->Release();
}

void TileGrid::SetGridElements(std::vector<MainMenuGridElement> elements) {
    gridElements = std::move(elements);
    // The grid is never shorter than its cells, so a shorter list must not leave any over.
    for (; gridPages.size() > gridElements.size(); gridPages.pop_back()) {
        // Taking surplus cells from the back keeps the indexes of the others, which their click
        // handlers have captured. They are destroyed at once so as to be gone before the rebuild
        // below.
        gridPages.back()->Release();
        DestroyImmediately(gridPages.back()->Owner());
    }
    Grid().SetVirtualChildrenCount(int(gridElements.size()));
    Grid().RebuildAllElements();
}

void TileGrid::Preload() const {
    Grid().SetAdditionalPreLoadingPage(1);
    Grid().RebuildAllElements();
}

void TileGrid::ScrollToPageDelayed(std::uint32_t pageId) {
    // The index counts offers too, as the grid does. Offers have no PageData and are passed over;
    // an unknown id scrolls nowhere.
    const auto found = std::ranges::find_if(gridElements, [&](const MainMenuGridElement& element) {
        return element.PageData && element.PageData->id == pageId;
    });
    if (found != gridElements.end())
        StartRoutine(ScrollDelayed(Clamp01(Grid().GetScrollPosition(int(found - gridElements.begin())))));
}

Routine TileGrid::ScrollDelayed(float position) {
    co_await EndOfFrame();
    SetPosition(position);
}

void TileGrid::OnChangeVisibleItemHandler(int cellIndex, int virtualIndex) {
    // Until its next layout, the grid may speak of places that a new list does not have.
    if (virtualIndex >= int(gridElements.size()))
        return;
    UIGridItemsConteiner& cell = *gridPages.at(cellIndex);
    const MainMenuGridElement& element = gridElements[virtualIndex];
    // Set even on a page that does not bind, so its cells have the right kind before they get
    // content.
    cell.SetActiveItem(element.IsCrossPromo() ? GridItem::CrossPromo : GridItem::Page);
    if (!bindsCells)
        return;
    if (element.IsCrossPromo())
        cell.CrossPromoItem->Show(element.CrossPromoData);
    else
        cell.PageItem->Show(element.PageData);
}

void TileGrid::OnNotEnoughElementsHandler(int missing) {
    for (int i = 0; i < missing; ++i)
        AddItem();
}

void TileGrid::AddItem() {
    UIGridItemsConteiner& cell = Instantiate(CellTemplate, Owner());
    // The cell's own index is fixed, but the place it shows changes as it is reused, so that is
    // looked up at the click. Taking the size before the cell is appended gives its index.
    cell.PageItem->BeforePageClick.Add(this, [this, cellIndex = int(gridPages.size())] {
        Game::GameManager& hub = Game::GameManager::Instance();
        hub.LastPagePosition = Position();
        hub.LastPageItemIndex = Grid().GetVirtualIndex(cellIndex);
    });
    gridPages.emplace_back(cell);
}

} // namespace UI::MainMenu::GridBuilder
