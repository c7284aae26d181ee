/*
 * Checks which page DailyImagesManager::GetDailyPageId picks from the library's daily list as the
 * clock moves, and what happens to saved work when the list begins again. Asking for the page is
 * also what advances the stored index, so the tests set the clock first and then ask.
 */
#include "Core/DailyImages/DailyImagesManager.h"
#include "Core/Game/GameFeature.h"
#include "Core/Saves/ImageStateManager.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace DailyImages {
namespace {

using namespace Platform;
using ColoringBook::Saves::ImageStateManager;
using Content::Library;

// Days are counted in local time. In zone -11, 23:59 on the 15th is already 10:59 UTC on the 16th,
// so counting UTC days would step too early.
TEST(DailyImages, StepOnceAtLocalMidnightInEveryZone) {
    for (const double zone : {0.0, -11.0, 5.5, 13.0}) {
        SCOPED_TRACE(zone);
        Testing::TestCore game({}, {.now = DateTime(2024, 3, 15, 0, 1), .utcOffset = TimeSpan::FromHours(zone)});
        const auto pageAt = [&](int day, int hour, int minute) {
            game.GameClock().SetLocalTime(DateTime(2024, 3, day, hour, minute));
            return DailyImagesManager::GetDailyPageId();
        };
        EXPECT_EQ(pageAt(15, 0, 1), 0u);

        // The null entry is dropped, leaving 1, 2, 3, 4; otherwise the 16th would not give page 2.
        Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":1},null,{"id":2},{"id":3},{"id":4}]})");
        Library::Save(Content::Shelf::DailyImages);
        EXPECT_EQ(pageAt(15, 0, 1), 1u);
        EXPECT_EQ(pageAt(15, 23, 59), 1u);
        EXPECT_EQ(pageAt(16, 0, 0), 2u);
        game.Restart();
        EXPECT_EQ(pageAt(16, 23, 59), 2u);
        EXPECT_EQ(pageAt(21, 12, 0), 3u) << "five days are one step";
        EXPECT_EQ(pageAt(18, 12, 0), 3u) << "a clock set back moves nothing";
    }
}

TEST(DailyImages, StartingOverWipesTheWorkEvenOnThePageOpenedLast) {
    Testing::TestCore game;
    const auto page = game.AddPage(1);
    Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":404},{"id":1}]})");
    // Index 1 is the end of the list, so the next day wraps to index 0. Page 404 is not in the
    // library, and the wipe has to cope with that.
    Game::GameFeature::UserProperties().SetLastDailyPageIndex(1);
    game.SaveColoring(page);
    page->completed = true;
    Library::Save(Content::Shelf::Pages);

    game.GameClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DailyImagesManager::GetDailyPageId(), 404u);
    EXPECT_FALSE(ImageStateManager::HasPreview(*page));
    game.OpenState(page);
    EXPECT_EQ(ImageStateManager::State().GetRegion(0).m, 0);

    game.Restart();
    EXPECT_FALSE(Library::Pages().Get(1)->completed);
    game.OpenState(Library::Pages().Get(1));
    EXPECT_EQ(ImageStateManager::State().GetRegion(0).m, 0);
}

TEST(DailyImages, ShortenedListStartsAtItsFrontAndWipesNothing) {
    Testing::TestCore game;
    const auto page = game.AddPage(1);
    game.SaveColoring(page);
    Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":1},{"id":2}]})");
    // Index 2 is already past the end of a two-entry list. That is not a finished round, so the
    // index returns to 0 and the preview stays.
    Game::GameFeature::UserProperties().SetLastDailyPageIndex(2);

    game.GameClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DailyImagesManager::GetDailyPageId(), 1u);
    EXPECT_EQ(DailyImagesManager::GetDailyPageId(), 1u);
    EXPECT_EQ(Game::GameFeature::UserProperties().LastDailyPageIndex(), 0);
    EXPECT_TRUE(ImageStateManager::HasPreview(*page));
}

} // namespace
} // namespace DailyImages
