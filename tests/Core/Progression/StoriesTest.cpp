/*
 * Checks the status StoriesHelper::GetPageStatus gives a page from its place in a series, the
 * completion of earlier pages, the shared completion date and the expiration of the series.
 * AddStory registers a series with its pages in reading order, and InfoOf and StatusOf query them
 * by id.
 */
#include "Core/Game/GameFeature.h"
#include "Core/Stories/StoriesHelper.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Stories {
namespace {

using namespace Platform;
using Content::Library;
using enum StoriesPageStatus;

ApplicationSupport::ApplicationSettings WithStories() {
    return {.storiesContentUrl = "https://packaged.invalid/stories.json"};
}

std::optional<StoriesHelperInfo> InfoOf(std::uint32_t pageId) {
    return StoriesHelper::GetPageStatus(*Library::Pages().Get(pageId));
}

// value() throws if the page has no status, so a missing one fails the test instead of being read
// as garbage.
StoriesPageStatus StatusOf(std::uint32_t pageId) {
    return InfoOf(pageId).value().Status;
}

TEST(Stories, OpenInOrderOneADayUntilTheyExpireInEveryZone) {
    constexpr std::int64_t MARCH_17_AT_MIDNIGHT = 1'710'633'600;
    for (const double zone : {0.0, -11.0, 13.0}) {
        SCOPED_TRACE(zone);
        Testing::TestCore game(WithStories(),
                               {.now = DateTime(2024, 3, 15, 23, 50), .utcOffset = TimeSpan::FromHours(zone)});
        // The ids run downwards to show that the order comes from the list: 13 is first and 11 has
        // serial number 3.
        game.AddStory(1, {13, 12, 11}, MARCH_17_AT_MIDNIGHT);
        game.AddStory(2, {21});
        EXPECT_EQ(StatusOf(13), Open);
        EXPECT_EQ(StatusOf(12), Lock);
        EXPECT_EQ(InfoOf(11)->SerialNumber, 3);

        Library::Pages().Get(13)->completed = true;
        // Both steps are needed: the flag unlocks the next page, and the date makes it wait. At
        // 23:50 the wait lasts ten minutes, until local midnight, not a full day.
        Game::GameFeature::UserProperties().SetStoriesPageCompletedDateTime(DateTime::Now());
        EXPECT_EQ(StatusOf(12), WaitNewDay);
        EXPECT_EQ(InfoOf(12)->NextAllowDay, DateTime(2024, 3, 16));
        EXPECT_EQ(StatusOf(21), WaitNewDay) << "all series share the wait";

        game.GameClock().SetLocalTime(DateTime(2024, 3, 16));
        EXPECT_EQ(StatusOf(12), Open);
        EXPECT_EQ(StatusOf(11), Lock);

        // The expiration is compared with the local wall clock, so the result is the same in each
        // zone. The exact moment still counts as open, and one second later the series has
        // expired.
        game.GameClock().SetLocalTime(DateTime(2024, 3, 17));
        EXPECT_EQ(StatusOf(12), Open);
        game.GameClock().Advance(TimeSpan::FromSeconds(1));
        EXPECT_EQ(StatusOf(12), Expiration);
        EXPECT_EQ(StatusOf(13), Completed);
        EXPECT_EQ(StatusOf(21), Open);
    }
}

TEST(Stories, ExpirationBeyondTheCalendarDoesNotThrow) {
    const Testing::TestCore game(WithStories());
    // A thousand times the usual size, as if milliseconds were given for seconds; it must read as
    // not yet reached.
    game.AddStory(1, {11}, 1'710'633'600'000);
    game.AddStory(2, {21}, INT64_MIN);
    EXPECT_EQ(StatusOf(11), Open);
    EXPECT_EQ(StatusOf(21), Expiration);
}

TEST(Stories, PagesThatDoNotFitTheirSeries) {
    const Testing::TestCore game(WithStories());
    game.AddPage(1);
    EXPECT_FALSE(InfoOf(1));

    game.AddStory(1, {11, 12});
    Library::Pages().Remove(11);
    // Page 12 has no status once the page before it is gone from the library, since its state
    // depends on that page.
    EXPECT_FALSE(InfoOf(12));
    EXPECT_EQ(game.log.Count("Comics page 11 not found from Library"), 1);

    // A known series is never extended, though its new page is mapped to it.
    game.AddStory(1, {13});
    EXPECT_EQ(StatusOf(13), Lock);
    // Serial numbers start at 1, so 0 marks a page that its series does not list.
    EXPECT_EQ(InfoOf(13)->SerialNumber, 0);
}

} // namespace
} // namespace Stories
