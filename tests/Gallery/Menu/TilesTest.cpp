/*
 * Checks what a single gallery tile shows in each state of its page: preview, loading, label,
 * offline, daily date or countdown, and story episode. The Tiles fixture starts with page 1 in the
 * library, and tests adjust page fields before Open. They then read the signs through HasSign and
 * HasPreview, which look up the visible tile afresh on each call. Time-dependent states are
 * reached by advancing the game clock and then stepping.
 */
#include "TestMenu.h"

#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Network/HttpClient.h"

#include <gmock/gmock.h>

namespace UI::MainMenu {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Content::Library;
using Game::GameManager;

struct Tiles : Test, TestMenu {
    Tiles() : TestMenu({.storiesContentUrl = "https://packaged.invalid/stories.json"}) { AddPage(1); }

    static bool HasPreview(std::uint32_t pageId) { return TileOf(pageId).PageCover->GetSprite() != nullptr; }
    void AwaitPreview(std::uint32_t pageId) {
        // A failed assertion leaves just this method, so the test itself carries on.
        ASSERT_TRUE(StepUntil([=] { return HasPreview(pageId); }, 10));
    }

    void OpenStories() {
        // The menu opens on the last used book, so setting it spares a tap on the tab.
        GameManager::Instance().LastUsedBookAlias = "Stories";
        Open();
    }
};

TEST_F(Tiles, LatePreviewDoesNotLandOnTheNextPicture) {
    SaveColoring(Library::Pages().Get(1));
    const auto slow = AddPage(2);
    // Taken out of "All", page 2 gets no tile of its own, so its preview has not been asked for
    // before the tile below shows it.
    Library::Books().BookAll()->RemovePage(2);
    Open();
    Tile& tile = TileOf(1);
    tile.Show(slow);
    ASSERT_FALSE(HasPreview(2));
    // Page 1 returns while the request for page 2 is still open; that late answer is the one that
    // must be dropped.
    tile.Show(Library::Pages().Get(1));
    const auto own = tile.PageCover->GetSprite();
    ASSERT_TRUE(own) << "the player's own coloring shows at once";

    // Once a later request for it has been answered, the tile's would have been.
    const Tracked receiver;
    bool arrived = false;
    // A new instance id keeps this request apart from the tile's own.
    slow->LoadPreviewAsync(NextInstanceId(), {}, {&receiver, [&] { arrived = true; }});
    ASSERT_TRUE(StepUntil([&] { return arrived; }));
    Settle();
    EXPECT_EQ(tile.PageCover->GetSprite(), own);
}

TEST_F(Tiles, OfflineAPictureWithoutItsDataSaysSoAndStaysClosed) {
    const auto page = AddPage(2);
    page->hasCachedImageData = false;
    // Both pages are completed, so the missing image data alone makes the difference: on page 2
    // the offline sign takes the place of the completed one.
    page->completed = Library::Pages().Get(1)->completed = true;
    HttpClient::Current().networkReachable = false;
    Open();
    EXPECT_TRUE(HasSign(1, "Completed") && !HasSign(1, "Offline"));
    EXPECT_TRUE(!HasSign(2, "Completed") && HasSign(2, "Offline"));
    Press("Page_2");
    EXPECT_FALSE(GameManager::IsGameSceneActive());
    EXPECT_FALSE(FindItem("Page_1")->clickable) << "the popup covers the gallery";
}

TEST_F(Tiles, MissingPreviewLeavesTheTileLoadingAndTappable) {
    Library::Pages().Get(1)->textureID = 999;
    Open();
    EXPECT_TRUE(HasSign(1, "Loading"));
    EXPECT_EQ(log.Count("supplied texture is null!"), 1);
    Press("Page_1");
    EXPECT_TRUE(GameManager::IsGameSceneActive());
}

TEST_F(Tiles, LabelComesOnlyFromItsOwnFolder) {
    const std::string png(AsText(EncodePng(Bitmap(4, 4, Color::White()))));
    WriteFile("resources/UI/MainMenu/Sprites/hot.png", png);
    // This file really exists where "../secret" leads from the Sprites folder, so a missing label
    // shows that the path was refused, not that nothing was found. "HOT" finds hot.png, so case is
    // ignored.
    WriteFile("resources/UI/MainMenu/secret.png", png);
    Library::Pages().Get(1)->label = "HOT";
    AddPage(2)->label = "../secret";
    AddPage(3)->label = "unknown";
    Open();
    EXPECT_TRUE(HasSign(1, "Label"));
    EXPECT_FALSE(HasSign(2, "Label"));
    EXPECT_FALSE(HasSign(3, "Label"));
}

TEST_F(Tiles, FinishedDailyPictureCountsDownToMidnightAndThenShowsTheDate) {
    const auto page = Library::Pages().Get(1);
    page->MarkAsDaily();
    Open();
    EXPECT_TRUE(IsShown("15 Mar"));

    page->completed = true;
    Open();
    EXPECT_FALSE(IsShown("15 Mar"));
    // The test day starts at noon and opening takes about a second, which leaves just under twelve
    // hours. Advancing by twelve then passes midnight.
    EXPECT_THAT(TileOf(1).DailyImageLabelTimer->GetText(), StartsWith("11:59:5"));
    GameClock().Advance(TimeSpan::FromHours(12));
    Step();
    EXPECT_TRUE(IsShown("16 Mar"));
}

TEST_F(Tiles, EpisodeCountsDownAndOpensByItself) {
    AddStory(1, {11, 12, 13});
    Library::Pages().Get(11)->completed = true;
    // The wait for episode 12 is counted from this moment and lasts twelve hours, so after eleven
    // hours and a few seconds the text starts with 00:59.
    Game::GameFeature::UserProperties().SetStoriesPageCompletedDateTime(DateTime::Now());
    OpenStories();
    EXPECT_THAT(PicturesInView(), ElementsAre(11, 12, 13));
    AwaitPreview(11);
    EXPECT_TRUE(HasSign(12, "Waiting") && !HasSign(12, "Locked") && !HasPreview(12));
    EXPECT_TRUE(HasSign(13, "Locked") && !HasSign(13, "Loading") && !HasPreview(13));
    GameClock().Advance(TimeSpan::FromHours(11));
    StepSeconds(1.1f);
    EXPECT_THAT(TextOf("NextEpisode"), StartsWith("00:59:"));

    GameClock().Advance(TimeSpan::FromHours(1));
    // The menu is not reopened here: the tile itself must notice that the time is up and load its
    // preview.
    AwaitPreview(12);
    EXPECT_FALSE(HasSign(12, "Waiting"));
    EXPECT_TRUE(HasSign(13, "Locked"));
    Press("Page_12");
    EXPECT_TRUE(GameManager::IsGameSceneActive());
}

TEST_F(Tiles, EpisodeOfAWithdrawnSeriesIsLocked) {
    AddStory(1, {11});
    // The episode's page remains in the library while its series is gone.
    Library::Comics().Remove(1);
    OpenStories();
    EXPECT_TRUE(HasSign(11, "Locked") && !HasPreview(11));
    Press("Page_11");
    EXPECT_FALSE(GameManager::IsGameSceneActive());
}

} // namespace
} // namespace UI::MainMenu
