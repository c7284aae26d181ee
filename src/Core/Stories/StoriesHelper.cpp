/*
 * Works out whether an episode can be opened, from its place in the series, the completion of the
 * episode before it, the end of the series and the day of the last completion. The checks run in a
 * fixed order, and the first that applies decides; if none does, the status stays Lock.
 */
#include "Core/Stories/StoriesHelper.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/Logs/DebugLog.h"

#include <algorithm>

namespace Stories {

using namespace Platform;
using Content::Library;
using Utility::Logs::DebugLog;

namespace {

std::shared_ptr<Content::Page> FindEpisode(std::uint32_t pageId) {
    const auto book = Library::Books().Stories();
    return book && book->Contains(pageId) ? Library::Pages().Get(pageId) : nullptr;
}

DateTime DayAfterLastEpisode() {
    // The time of day is cut off first: a completion at 18:30 on 5 March gives midnight of 6
    // March. A date too late to add a day to becomes the maximum.
    const DateTime completed = Game::GameFeature::UserProperties().StoriesPageCompletedDateTime();
    return completed.Date().TryAdd(TimeSpan::FromDays(1)).value_or(DateTime::Max());
}

} // namespace

std::optional<StoriesHelperInfo> StoriesHelper::GetPageStatus(const Content::Page& page) {
    const auto series = Library::Comics().GetStoriesFromPageId(page.id);
    if (!series) {
        DebugLog::LogErrorFormat("Page {0} is not a stories", page.id);
        return std::nullopt;
    }

    StoriesHelperInfo info{.NextAllowDay = DayAfterLastEpisode()};
    if (const auto place = std::ranges::find(series->pages, page.id); place != series->pages.end())
        info.SerialNumber = int(place - series->pages.begin()) + 1;

    // The first episode has none before it. A page that the series does not list has number 0, so
    // it stays false.
    bool previousDone = info.SerialNumber == 1;
    if (info.SerialNumber > 1 && !page.completed) {
        // The number counts from 1 and the index from 0, so episode 3 looks at index 1, which is
        // episode 2.
        const std::uint32_t previousId = series->pages[info.SerialNumber - 2];
        const auto previous = FindEpisode(previousId);
        if (!previous) {
            DebugLog::LogErrorFormat("Comics page {0} not found from Library", previousId);
            return std::nullopt;
        }
        previousDone = previous->completed;
    }

    const DateTime now = DateTime::Now();
    // Completed comes before the expiry, so a finished episode keeps that status after its series
    // has ended. The wait ends exactly at midnight, when NextAllowDay is no longer later than now.
    if (page.completed)
        info.Status = StoriesPageStatus::Completed;
    else if (series->Expiration() < now)
        info.Status = StoriesPageStatus::Expiration;
    else if (previousDone)
        info.Status = info.NextAllowDay > now ? StoriesPageStatus::WaitNewDay : StoriesPageStatus::Open;
    return info;
}

} // namespace Stories
