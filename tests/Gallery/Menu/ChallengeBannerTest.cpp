/*
 * Runs a weekly challenge from its countdown to its reward, first in a whole game and then in a
 * menu with a tiny library. Schedules are written relative to the current time, fetched by the
 * challenge system and only then shown by a menu. Progress comes from finished pictures in the
 * playthrough, and from raised events or stored values in the smaller tests. Moving the game clock
 * starts and ends a week without waiting for it.
 */
#include "TestMenu.h"

#include "App/Startup/ApplicationLoader.h"
#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Time.h"
#include "Gallery/Carousel/CarouselBuilder.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"
#include "Gallery/Menu/BottomNavigation.h"
#include "Platform/Storage/Files.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"
#include "Support/App/TestGame.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace UI::MainMenu {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using ApplicationSupport::ApplicationSettings;
using Challenges::WeeklyChallengesSystem;
using Content::Library;
using Game::GameFeature;

constexpr int SECONDS_PER_HOUR = 3600;

/// One period, in hours from now.
std::string Schedule(int from, int to, std::uint32_t reward) {
    // Both ends are offsets from the same reading of the clock. A negative start is a week under
    // way: -1 and 5 mean begun an hour ago with five hours to go.
    const std::int64_t now = Utility::Time::UnixTimeNow();
    return fmt::format(R"([{{"Id":1,"StartChallengeTime":{},"FinishChallengeTime":{},"ContentId":{}}}])",
                       now + from * SECONDS_PER_HOUR, now + to * SECONDS_PER_HOUR, reward);
}

/// Fetches the schedule of the settings, as a start-up with challenges would.
void StartChallenges(HeadlessHost& host) {
    const auto system = WeeklyChallengesSystem::Instance();
    system->StartRoutine(ApplicationSupport::ApplicationLoader::InitChallengeSystem());
    // An upcoming week counts as fetched too. A failed assertion leaves just this function, so the
    // calling test carries on.
    ASSERT_TRUE(host.StepUntil([&] { return system->ActiveChallengeData() || system->UpcomingChallengeData(); }, 10));
}

TEST(WeeklyPlaythrough, LeadsFromTheCountdownThroughTheBannerToTheReward) {
    constexpr std::uint32_t REWARD = 122;
    LoopbackServer server;
    const TemporaryFolder folder;
    auto settings =
        ApplicationSettings::FromJSON(Files::ReadText(Application::DefaultShareFolder() / "resources/settings.json"));
    // The packaged settings are kept apart from the schedule's address and the rating request,
    // which could get in the way of the presses.
    settings.weeklyChallengeSettingsUrl = server.Url("/weeks.json");
    settings.rateUsEnabled = false;
    Files::Write(folder / "settings.json", ApplicationSettings::ToJSON(settings));
    TestGame game({.settings = folder / "settings.json"});
    const auto press = [&](std::string_view name) {
        game.StepSeconds(1);
        game.Press(name);
        game.StepSeconds(1);
    };
    const auto returnToMenu = [&] {
        Game::GameManager::GoToMenuScene();
        game.Step();
        game.WaitForMenu();
        game.StepSeconds(1);
    };
    game.WaitForMenu();
    press("Accept");
    // The reward is taken out first, so that finding it in this book at the end proves that
    // winning put it there.
    Library::Books().BookAll()->RemovePage(REWARD);
    // With this seed the week asks for three pictures, today and without a hint.
    GameFeature::UserProperties().SetWeeklyChallengeValues(R"({"id:s":15})");
    server.Serve("/weeks.json", Schedule(1, 100, REWARD));
    StartChallenges(game);
    // The menu was built before the schedule arrived, so it is entered again to show the
    // countdown.
    returnToMenu();

    // The carousel turns by itself, and the countdown is pressed once index 3, the fourth place,
    // has come round.
    ASSERT_TRUE(game.StepUntil([] { return Scene::FindFirst<Carousel>()->CurrentIndex() == 3; }));
    press("ChallengeCountdown");
    press("CloseChallengeHelp");
    game.GameClock().Advance(TimeSpan::FromHours(1));
    game.StepSeconds(2);
    EXPECT_FALSE(game.Sees("ChallengeCountdown") || game.Sees("CarouselBanner"));
    // The week ends 100 hours after the start of the test. With one hour skipped 99 remain, which
    // is 4 days and 3 hours, less the seconds that have passed: 4d 02:5x.
    EXPECT_THAT(TestMenu::TextOf("TimeLeft"), StartsWith("4d 02:5"));
    EXPECT_EQ(TestMenu::TextOf("AdditionalChallenge"), "0/3");
    press("MainChallenge");
    ASSERT_TRUE(game.Sees("Finish 3 pictures in one day."));
    press("CloseChallenge");

    int finished = 0;
    for (const int pageId : {101, 103, 105}) {
        // The count is read before the picture is finished, so the loop sees 0/3, 1/3 and 2/3, and
        // the third picture brings up the reward instead of a number.
        EXPECT_EQ(TestMenu::TextOf("MainChallenge"), fmt::format("{}/3", finished++));
        game.Open(pageId);
        game.WaitForPicture();
        game.FinishPicture();
        returnToMenu();
    }
    ASSERT_TRUE(game.Sees("You did it!"));
    EXPECT_TRUE(game.StepUntil([] { return Scene::Find("Preview")->Require<RawImage>().GetTexture() != nullptr; }));
    press("CloseReward");
    EXPECT_TRUE(Library::Books().BookAll()->Contains(REWARD));
    EXPECT_TRUE(game.Sees("CarouselBanner"));
    EXPECT_FALSE(game.Sees("MainChallenge"));
    // Entering the menu once more shows that a reward already closed is not offered again.
    returnToMenu();
    EXPECT_FALSE(game.Sees("You did it!"));
}

/// The week asks for one saved picture and one shared one, and its reward is page 9.
struct WeekInTheMenu : Test, TestMenu {
    WeekInTheMenu()
        : TestMenu({.carouselBannerSettingsUrl = "https://packaged.invalid/carousel.json",
                    .weeklyChallengeSettingsUrl = "https://packaged.invalid/weeks.json"}) {
        WriteFile("resources/Challenges/WeeklyChallengesList.json",
                  R"({"mainChallenges":[{"type":7,"challengeValue":1}],
                      "additionChallenges":[{"type":9,"challengeValue":1}]})");
        AddBook("Birds", 101, 2);
        AddBook("Zebras", 201, 20);
        AddPage(9);
        // Page 9 stays out of the book of all pictures until it is won.
        Library::Books().BookAll()->RemovePage(9);
        // This book starts empty, and its tab stays hidden until the reward lands in it.
        Library::Books().Add(std::make_shared<Content::Book>(28, "Rewards"));
        CarouselBanner::CarouselBannerService::LoadConfig(R"([{"pageid":101},{"pageid":102}])");
        CarouselBanner::CarouselBannerService::Init();
    }

    void Start(int from, int to) {
        WriteFile("site/weeks.json", Schedule(from, to, 9));
        StartChallenges(*this);
    }

    // One event of each kind is enough, since both challenges ask for a value of 1. No picture has
    // to be opened or painted.
    void Win() {
        using Utility::Sharing::ImageCaptureMaster;
        ImageCaptureMaster::OnImageSaveGallery().Raise();
        ImageCaptureMaster::OnImageShared().Raise();
        Settle();
    }

    // Expects the reward window to be open. Besides the new tab it tries the neighbouring book,
    // whose pictures must still be in place and scroll after the tabs were made again.
    void ExpectRewardInTheGallery() {
        Press("CloseReward");
        EXPECT_TRUE(IsShown("GalleryHeader_Rewards"));
        Press("Rewards");
        EXPECT_THAT(PicturesInView(), ElementsAre(9));
        Swipe(0.5f);
        EXPECT_EQ(ActiveBook(), "Zebras");
        EXPECT_THAT(PicturesInView(2), ElementsAre(201, 202));
        Scroll(12);
        EXPECT_TRUE(IsShown("ScrollToTop"));
        EXPECT_THAT(Errors(), IsEmpty());
    }
};

TEST_F(WeekInTheMenu, RewardGetsItsBookWhileTheOneInViewStays) {
    Start(-1, 5);
    Open();
    Press("GalleryHeader_Zebras");
    EXPECT_FALSE(IsShown("Rewards"));
    // The new tab goes in before Zebras, so the open book moves up one place. Holding on to its
    // old number would show another book.
    Win();
    EXPECT_EQ(ActiveBook(), "Zebras");
    EXPECT_THAT(PicturesInView(2), ElementsAre(201, 202));
    EXPECT_FALSE(IsShown("MainChallenge"));
    EXPECT_NEAR(FindItem("CarouselBanner").value().rect.Center().x, GALLERY_POINT.x, 1);
    ExpectRewardInTheGallery();
}

TEST_F(WeekInTheMenu, HomeStaysLitWhenTheTabsAreMadeAgain) {
    Start(-1, 5);
    Open();
    const auto& home = Scene::FindFirst<MainMenuBottomNavBlockBehaviour>()->ColorSwitcherHome.at(0);
    const auto& color = home->Owner().Require<Skins::SwitchableBackgroundColor>();
    const auto lit = color.Code;
    // Makes sure that the tab is lit to begin with. Otherwise the comparison after the win would
    // also hold for one that was dark all along.
    EXPECT_NE(lit, Skins::ColorSchemeCode::TEXT_MEDIUM);
    Win();
    EXPECT_EQ(color.Code, lit);
}

TEST_F(WeekInTheMenu, RewardThatIsFoundDueAsTheMenuOpensHasItsTabToo) {
    // The progress is stored before the menu is built, so the reward is due without any event and
    // the tabs have to include its book from the start.
    GameFeature::UserProperties().SetWeeklyChallengeValues(R"({"id:lid":1,"isg:v":1,"is:v":1})");
    Start(-1, 5);
    Open();
    ExpectRewardInTheGallery();
}

TEST_F(WeekInTheMenu, CountdownDropsTheDaysAndAWeekThatRunsOutGivesNothing) {
    Start(26, 27);
    Open();
    std::string digits;
    for (const auto& digit : Scene::FindFirst<CarouselElementChallenge>()->timeNumbers)
        digits += digit->GetText();
    // 26 hours less a few seconds are 1 day and 01:59:5x. The day is left out, and the last digit
    // is not compared because it depends on the seconds passed.
    EXPECT_THAT(digits, StartsWith("01595"));

    // The hours add up: 26 bring the week to its start, and one more to its end.
    for (const auto& [hours, running] : {std::pair(26, true), {1, false}}) {
        GameClock().Advance(TimeSpan::FromHours(hours));
        StepSeconds(2);
        EXPECT_EQ(IsShown("MainChallenge"), running);
        EXPECT_NE(IsShown("CarouselBanner"), running);
    }
    // Inactive elements are searched as well, so the countdown must be gone and not merely hidden.
    EXPECT_FALSE(Scene::FindFirst<CarouselElementChallenge>(Inactive::Included));
    EXPECT_NEAR(FindItem("CarouselBanner").value().rect.Center().x, GALLERY_POINT.x, 1);
    EXPECT_FALSE(IsShown("CloseReward") || IsShown("Rewards"));
}

} // namespace
} // namespace UI::MainMenu
