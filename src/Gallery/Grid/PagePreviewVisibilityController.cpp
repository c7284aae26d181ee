/*
 * Switches registered tiles on and off as a page scrolls. InitPage gives each tile of a page the
 * range of scroll positions in which it counts as near, and UpdateVisibility compares the current
 * position with those ranges. Tiles have to be added before InitPage, which derives the number of
 * rows from them.
 */
#include "Gallery/Grid/PagePreviewVisibilityController.h"

#include "Core/Game/GameManager.h"
#include "Gallery/Tiles/AbstractUIPageItem.h"
#include "SharedUI/Scrolling/GridAutoScaler.h"

#include <algorithm>
#include <cfloat>

namespace UI::MainMenu::GridBuilder {

using namespace Platform;

void PagePreviewVisibilityController::Remove(Subject& tile) {
    std::erase_if(subjects, [&](const VisibilityEntry& entry) { return entry.Subject == &tile; });
    visibilityLock.erase(tile.ContentCode());
}

void PagePreviewVisibilityController::InitPage(ScrollView& view, bool shouldScrollDown, int pageNumber,
                                               bool updateVisibility) {
    const Game::GameManager& hub = Game::GameManager::Instance();
    const int columns = GridAutoScaler::GetGridColumnCount();
    // The rows that fit the viewport if cells are square, plus two to spare: 1600 by 800 with two
    // columns gives 4 + 2 = 6.
    const float reach = std::ceil(view.viewport->Height() / view.viewport->Width() * float(columns)) + 2;
    const float rows =
        std::ceil(float(std::ranges::count(subjects, pageNumber, &VisibilityEntry::PageNumber)) / float(columns));

    std::optional<int> selectedIndex;
    for (const auto& [page, tile] : subjects) {
        if (page != pageNumber || !tile)
            continue;
        const auto row = float(tile->SiblingIndex() / columns);
        // A page no longer than the reach stays visible throughout. Otherwise the range is centred
        // on the tile's row: with 20 rows, a reach of 6 and row 10, it runs from 0.2 to 0.8.
        if (reach >= rows)
            tile->SetVisibilityRange(-FLT_MAX, FLT_MAX);
        else
            tile->SetVisibilityRange(1 - (reach + row) / rows, 1 - (row - reach) / rows);
        const auto* picture = dynamic_cast<AbstractUIPageItem*>(tile.Get());
        if (shouldScrollDown && !selectedIndex && picture && picture->ID() == std::uint32_t(hub.SelectedPageId))
            selectedIndex = tile->SiblingIndex();
    }

    // The saved position is used only if the selected picture still has the index stored with it;
    // in a changed list it would point at other tiles.
    if (selectedIndex == hub.LastPageItemIndex)
        StartRoutine(ScrollDelayed(hub.LastPagePosition, view));
    else
        view.SetNormalizedPosition(Axis::Vertical, 1);
    if (updateVisibility)
        UpdateVisibility(pageNumber, view.NormalizedPosition(Axis::Vertical));
}

void PagePreviewVisibilityController::UpdateVisibility(int pageNumber, float position) {
    // Must come first, as isWanted dereferences the handles.
    std::erase_if(subjects, [](const VisibilityEntry& entry) { return !entry.Subject; });
    const auto isWanted = [&](const VisibilityEntry& entry) {
        return entry.PageNumber == pageNumber && entry.Subject->InVisibilityInRange(position);
    };
    // The set is completed before any tile is told to hide. Two tiles can share a content code,
    // and the one out of range must not release what the other still shows.
    visibilityLock.clear();
    for (const VisibilityEntry& entry : subjects)
        if (isWanted(entry))
            visibilityLock.insert(entry.Subject->ContentCode());

    for (const VisibilityEntry& entry : subjects) {
        // Tiles of other pages are left alone unless they belong to the page that was active until
        // now or are still visible. That is why activePage changes only after the loop.
        const bool concerned =
            entry.PageNumber == pageNumber || entry.PageNumber == activePage || entry.Subject->Visible();
        if (isWanted(entry))
            entry.Subject->OnVisibilityChanged(true);
        else if (concerned && !VisibilityLocked(entry.Subject->ContentCode()))
            entry.Subject->OnVisibilityChanged(false);
    }
    activePage = pageNumber;
}

Routine PagePreviewVisibilityController::ScrollDelayed(float pos, Handle<ScrollView> view) {
    co_await EndOfFrame();
    view->SetNormalizedPosition(Axis::Vertical, pos);
}

} // namespace UI::MainMenu::GridBuilder
