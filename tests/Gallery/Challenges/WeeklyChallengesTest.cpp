/*
 * Tests the weekly challenges from schedule to prize: which period is active, how its challenges
 * count, when the reward page is won and what the banner shows. Define writes the list of possible
 * challenges, and Start restarts the game, listens, loads a schedule and lets the menu appear.
 * Tests then save, share and move the clock, and compare the events gathered in heard. All periods
 * are relative to origin, which is fixed once for each test, so starting again does not move them.
 */
#include "Gallery/Challenges/WeeklyChallengesSystem.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/Content/Resource/VeshResourceLoader.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Time.h"
#include "Gallery/Challenges/WeeklyChallengeBanner.h"
#include "Gallery/Layout/ProgressLayout.h"
#include "Platform/Assets/GpuTexture.h"
#include "SharedUI/Layout/Widgets.h"
#include "Support/Core/TestCore.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Challenges {
namespace {

using namespace Platform;
using Game::GameFeature;
using Game::GameManager;
using testing::ElementsAre;
using testing::HasSubstr;
using Utility::Sharing::ImageCaptureMaster;

/// By default every week asks for two saved pictures and one shared one. Period n has the id n and the reward page 50 +
/// n.
struct Weeks : testing::Test {
    Weeks() {
        Define(R"({"type":7,"challengeValue":2},{"type":7,"challengeValue":2})", R"({"type":9,"challengeValue":1})");
    }

    void Define(std::string_view main, std::string_view addition) {
        game.WriteFile("resources/Challenges/WeeklyChallengesList.json",
                       fmt::format(R"({{"mainChallenges":[{}],"additionChallenges":[{}]}})", main, addition));
    }

    /// Starts the game anew; the periods are in seconds from the start of the test.
    void Start(const std::vector<std::pair<int, int>>& periods, std::optional<std::string> stored = {}) {
        game.Restart();
        if (stored)
            GameFeature::UserProperties().SetWeeklyChallengeValues(*stored);
        // The number of entries so far gives the ids: the first period gets Id 1 and page 51, the
        // second Id 2 and page 52.
        std::vector<std::string> entries;
        for (const auto& [from, to] : periods)
            entries.push_back(
                fmt::format(R"({{"Id":{},"StartChallengeTime":{},"FinishChallengeTime":{},"ContentId":{}}})",
                            entries.size() + 1, origin + from, origin + to, entries.size() + 51));
        // The listeners are added after the restart and before Init, so that events raised while
        // the system starts are heard too.
        auto& hub = GameManager::Events();
        hub.WeeklyChallengesStarted.Add(Unowned([this] { heard.push_back("started"); }));
        hub.WeeklyChallengeComplete.Add(Unowned([this](Challenge& done) { heard.push_back(done.ProgressText()); }));
        hub.WeeklyChallengesFinished.Add(Unowned([this](bool won, std::uint32_t page) {
            heard.push_back(fmt::format("{} {}", won ? "won" : "lost", page));
        }));
        System().LoadConfig(fmt::format("[{}]", fmt::join(entries, ",")));
        System().Init();
        game.Step();
        hub.ContentCheckCompleted.Raise();
    }

    static WeeklyChallengesSystem& System() { return *WeeklyChallengesSystem::Instance(); }
    static Challenge& Main() { return *System().WeeklyChallenges().at(0); }
    static void Save() { ImageCaptureMaster::OnImageSaveGallery().Raise(); }
    static void Share() { ImageCaptureMaster::OnImageShared().Raise(); }
    // Moves only the clock. A running system has to be stepped before it reacts, so the tests
    // follow this with StepSeconds(1.1f) or a new Start.
    void Pass(int seconds) { game.GameClock().Advance(TimeSpan::FromSeconds(seconds)); }

    Testing::TestCore game;
    std::int64_t origin = Utility::Time::UnixTimeNow();
    std::vector<std::string> heard;
};

TEST_F(Weeks, BothChallengesWinThePageOnceAndItIsKept) {
    game.AddPage(51);
    // AddPage alone would leave the page in this book. It is taken out and the library saved, so
    // that finding it there after the restart proves that it was won and stored.
    Content::Library::Books().BookAll()->RemovePage(51);
    Content::Library::Save(Content::Shelf::Books);
    Start({{0, 100}});
    // Three saves against a target of 2, and two shares against 1: the surplus ones are not
    // announced.
    for (int i = 0; i < 3; ++i)
        Save();
    Share();
    Share();
    Pass(100);
    game.StepSeconds(1.1f);
    // The finished event comes twice, the second time with won false, because the page has already
    // been given. The restart below shows that this does not take it away. There is no "started",
    // as the period was already open when the game began.
    EXPECT_THAT(heard, ElementsAre("2/2", "1/1", "won 51", "lost 51"));

    // The clock stands past 100, but this schedule stretches period 1 to 1000, so it is open
    // again. It has been dealt with, so it neither shows a banner nor keeps its counters.
    Start({{0, 1000}});
    EXPECT_TRUE(Content::Library::Books().BookAll()->Contains(51));
    EXPECT_FALSE(System().NeedShowBanner());
    EXPECT_THAT(GameFeature::UserProperties().WeeklyChallengeValues(), testing::Not(HasSubstr("is:")));
}

TEST_F(Weeks, ChallengesFoundFinishedAtTheStartStillWinThePage) {
    // The stored values belong to period 1 and already meet both targets, 2 and 1. The page is
    // won, yet no single challenge is announced again.
    Start({{0, 100}}, R"({"id:lid":1,"isg:v":2,"is:v":1})");
    EXPECT_THAT(heard, ElementsAre("won 51"));
    EXPECT_TRUE(System().IsPageCompleted(51));
}

TEST_F(Weeks, OnePeriodFollowsAnotherWithFreshCounters) {
    Start({{10, 100}, {100, 200}});
    // The first period begins only at 10, but the carousel already wants its banner.
    EXPECT_TRUE(System().NeedShowCarouselBanner());
    Pass(10);
    game.StepSeconds(1.1f);
    Save();
    Pass(90);
    game.StepSeconds(1.1f);
    // At 100 the first period ends and the second begins. The old one is closed first, and the
    // save made in it does not count for the new one.
    EXPECT_THAT(heard, ElementsAre("started", "lost 51", "started"));
    EXPECT_EQ(Main().Value(), 0);
}

TEST_F(Weeks, CountersOutlastARestartAndAnOverlapButNotTheirPeriod) {
    const std::vector<std::pair<int, int>> periods{{0, 100}, {50, 200}};
    Start(periods);
    Save();
    // Starting again within the same period keeps the counter at 1.
    Start(periods);
    Pass(50);
    game.StepSeconds(1.1f);
    // At 50 both periods are open, and the one already running stays active until its own end.
    EXPECT_EQ(System().ActiveChallengeData()->Id, 1);
    EXPECT_EQ(Main().Value(), 1);

    // The clock is now at about 110, past the end of period 1, so the next start takes period 2
    // and drops the old counter.
    Pass(60);
    Start(periods);
    EXPECT_EQ(System().ActiveChallengeData()->Id, 2);
    EXPECT_EQ(Main().Value(), 0);
}

TEST_F(Weeks, NoMainChallengeComesTwiceInACycle) {
    // Each main challenge has its own target, so the target tells which one was chosen.
    Define(R"({"type":3,"challengeValue":1},{"type":3,"challengeValue":2},{"type":3,"challengeValue":3})",
           R"({"type":6},{"type":9,"challengeValue":1})");
    std::set<int> targets;
    for (int week = 0; week < 5; ++week) {
        // The schedule is the same each time, and the clock moves on by one period after each
        // start, so start number n falls into period n + 1.
        Start({{0, 100}, {100, 200}, {200, 300}, {300, 400}, {400, 500}});
        // A new installation joins the first cycle at its second week.
        if (week >= 2)
            targets.insert(Main().CompletedChallengeValue());
        Pass(100);
    }
    // Weeks 2, 3 and 4 give three targets, and all three differ, so no challenge was chosen twice
    // among them.
    EXPECT_THAT(targets, ElementsAre(1, 2, 3));
}

TEST_F(Weeks, ChosenBookIsStoredAtOnceAndNamedInTheDescription) {
    Define(R"({"type":11,"challengeValue":1,"description":"{0} in {1}"})", R"({"type":9,"challengeValue":1})");
    const auto book = std::make_shared<Content::Book>(100, "Ocean");
    Content::Library::Books().Add(book);
    book->AddPage(1);
    game.AddPage(1);
    Start({{0, 100}});
    // {0} is filled with the target and {1} with the name of the chosen book. Ocean is the book
    // that the test provides for the choice.
    EXPECT_EQ(Main().DescriptionText(), "1 in Ocean");
    // The choice is stored without any progress having been made, under the id of the book.
    EXPECT_THAT(GameFeature::UserProperties().WeeklyChallengeValues(), HasSubstr(R"("icc:cat":100)"));
}

TEST_F(Weeks, UnusableListsOrScheduleGiveNoChallenges) {
    // Neither main definition can be used. Without a main challenge there are none at all,
    // although the additional one is usable.
    Define(R"({"type":6},{"type":8})", R"({"type":9,"challengeValue":1})");
    Start({{0, 100}}, "null");
    EXPECT_TRUE(System().WeeklyChallenges().empty());

    EXPECT_FALSE(System().LoadConfig("{"));
    System().Init();
    EXPECT_FALSE(System().ActiveChallengeData());
    // The length of this period does not fit into 64 bits, and the entry has neither Id nor
    // ContentId. It must still be accepted as the active period.
    System().LoadConfig(R"([{"StartChallengeTime":-9223372036854775807,"FinishChallengeTime":9223372036854775807}])");
    System().Init();
    EXPECT_TRUE(System().ActiveChallengeData());
}

TEST_F(Weeks, BannerHoldsTheRewardsPreviewOnlyDuringThePeriod) {
    game.AddPage(51);
    Start({{0, 100}});
    Handle<UI::MainMenu::WeeklyChallengeBanner> banner;
    Instantiate(
        [&](Node& root) { banner = UI::MainMenu::BuildWeeklyChallengeBanner(UI::PortraitScreen(root, "Menu")); },
        Scene::Root());
    const auto shown = [&] { return banner->pagePreview->Owner().Require<RawImage>().GetTexture(); };
    // The preview is held under the instance id of the banner's pagePreview, so this tells whether
    // the banner itself still keeps the resource.
    const auto isHeld = [&] {
        return Content::Resource::VeshResourceLoader::IsResourceUsed(
            banner->pagePreview->InstanceId(), *Content::Library::Pages().Get(51)->PreviewResource());
    };

    banner->Setup(System().WeeklyChallenges(), System().ActiveChallengeData());
    // The preview is loaded over several steps, so the texture is not expected right after Setup.
    ASSERT_TRUE(game.StepUntil([&] { return shown() != nullptr; }, 5));
    EXPECT_THAT(shown()->Name(), testing::StartsWith("WeeklyChallengeBanner-"));
    EXPECT_TRUE(isHeld());

    // Setup without a period must both clear the image and give up the resource; clearing the
    // image alone would leave the preview loaded.
    banner->Setup({}, std::nullopt);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(isHeld());
}

TEST(WeeklyChallengeBanner, TimeLeftDropsItsLeadingZeros) {
    // With days the hours keep two digits; without them the leading zeros go, then empty hours,
    // then empty minutes, where only seconds with a unit remain. Time that has run out reads
    // "Now".
    for (const auto& [span, text] : {std::pair("3.04:05:06", "3d 04:05:06"),
                                     {"2:03:04", "2:03:04"},
                                     {"0:05:07", "5:07"},
                                     {"0:00:42", "42 s"},
                                     {"-0:00:05", "Now"}})
        EXPECT_EQ(UI::MainMenu::WeeklyChallengeBanner::GetFotmatTime(*TimeSpan::Parse(span)), text);
}

} // namespace
} // namespace Challenges
