/*
 * Picks the daily page from the stored index and date, and moves both on when a new day begins.
 * Later calls on the same day return the same page.
 */
#include "Core/DailyImages/DailyImagesManager.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Core/Saves/ImageStateManager.h"

namespace DailyImages {

using Content::Library;
using Platform::DateTime;

namespace {

void ResetDailyPages() {
    for (const auto& entry : Library::DailyImageConfig().dailyPages) {
        // The list may name pages that the library lacks; these are passed over.
        if (const auto page = Library::Pages().Get(entry.id)) {
            page->completed = false;
            ColoringBook::Saves::ImageStateManager::Reset(*page);
        }
    }
    Library::Save(Content::Shelf::Pages);
}

} // namespace

std::uint32_t DailyImagesManager::GetDailyPageId() {
    const auto& list = Library::DailyImageConfig().dailyPages;
    if (list.empty())
        return 0;

    Game::IUserProperties& player = Game::GameFeature::UserProperties();
    const DateTime now = DateTime::Now();
    // If the clock is set back, the index stays until the date passes the stored one.
    const bool isNewDay = now.Date() > player.LastDailyImageDateTime().Date();
    if (isNewDay)
        player.SetLastDailyImageDateTime(now);

    const int index = player.LastDailyPageIndex();
    if (index < 0 || index >= std::ssize(list)) {
        // The server has shortened the list. The player has not been through it, so no work is wiped.
        player.SetLastDailyPageIndex(0);
    } else if (isNewDay) {
        // With five entries, index 2 moves to 3, while index 4 returns to 0 and wipes the
        // pictures.
        const bool startsOver = index + 1 == std::ssize(list);
        player.SetLastDailyPageIndex(startsOver ? 0 : index + 1);
        if (startsOver)
            ResetDailyPages();
    }
    return list[player.LastDailyPageIndex()].id;
}

} // namespace DailyImages
