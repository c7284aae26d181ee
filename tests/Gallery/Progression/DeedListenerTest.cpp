/*
 * Plays pictures on the coloring screen and checks which deeds move the challenges and
 * achievements. StartWeek restarts the game with one main challenge of the wanted type, Finish and
 * the help methods perform the deeds, and Counted reads the progress. Calling StartWeek again
 * without stored values keeps what was saved, so the tests also use it to check what survives a
 * restart.
 */
#include "Gallery/Progression/DeedListener.h"

#include "ColoringScene/Buttons/ButtonPouringBehaviour.h"
#include "ColoringScene/Hints/HintBehaviour.h"
#include "ColoringScene/TestScreen.h"
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/Time.h"
#include "Gallery/Achievements/AchievementsSystem.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"

#include <fmt/format.h>

namespace Progression {
namespace {

using namespace Platform;
using namespace Testing;
using Challenges::ChallengeType;
using Challenges::WeeklyChallengesSystem;
using Game::GameFeature;

/// The coloring screen, pages 1 to 5 with numbered pictures of four regions, and page 6 with a plain one. A week of ten
/// days has begun, and its main challenge is of the kind under test; the other asks for a hundred saved pictures.
class CountedOnTheScreen : public testing::Test {
protected:
    CountedOnTheScreen() {
        for (std::uint32_t id = 1; id <= 5; ++id)
            game.AddPage(id, {.type = Content::PageType::Numbers});
        game.AddPage(PLAIN_PAGE);
    }

    void StartWeek(ChallengeType type, int target, std::optional<std::string> stored = {}) {
        // The list has to be in place before Restart, and stored values have to be set after it
        // but before Init, so that the week starts from them. The doubled braces are literal ones
        // for fmt.
        game.WriteFile("resources/Challenges/WeeklyChallengesList.json",
                       fmt::format(R"({{"mainChallenges":[{{"type":{},"challengeValue":{}}}],
                                        "additionChallenges":[{{"type":7,"challengeValue":100}}]}})",
                                   int(type), target));
        game.Restart();
        if (stored)
            GameFeature::UserProperties().SetWeeklyChallengeValues(*stored);
        WeeklyChallengesSystem::Instance()->LoadConfig(
            fmt::format(R"([{{"Id":1,"StartChallengeTime":{},"FinishChallengeTime":{},"ContentId":9}}])", origin,
                        origin + TEN_DAYS));
        WeeklyChallengesSystem::Instance()->Init();
        game.Step();
        Game::GameManager::Events().ContentCheckCompleted.Raise();
    }

    // The main challenge comes first in the list, and at() throws if no week has begun.
    static int Counted() { return WeeklyChallengesSystem::Instance()->WeeklyChallenges().at(0)->Value(); }

    void Finish(int pageId) {
        game.Enter(pageId);
        game.FinishPicture();
    }

    // The event is raised directly instead of using the button, so a coloring screen must be open
    // for Find to succeed.
    static void UseHint() { TestScreen::Find<ColoringBook::HintBehaviour>().OnHintUsed.Raise(); }
    static void UsePouring() { TestScreen::Find<UI::ColoringScene::ButtonPouringBehaviour>().OnPouringUsed.Raise(); }

    static constexpr int TEN_DAYS = 10 * 24 * 3600;
    static constexpr int PLAIN_PAGE = 6;
    TestScreen game{ApplicationSupport::ApplicationSettings{.levelSystemEnabled = true}};
    // Declared after the game, so the clock is read once the game is set up. It is read just once,
    // which gives each StartWeek in a test the same week, even after the clock has moved on.
    std::int64_t origin = ::Utility::Time::UnixTimeNow() - 10;
};

TEST_F(CountedOnTheScreen, FillingCountsAndClearingDoesNot) {
    // Written before StartWeek because that restarts the game; the achievements are initialised
    // afterwards.
    game.WriteFile("resources/Achievements/AchievementsList.json",
                   R"({"achievements":[{"type":2,"levelValues":[10],"experienceRewardValues":[0]},
                                       {"type":4,"levelValues":[10],"experienceRewardValues":[0]}]})");
    StartWeek(ChallengeType::FillRegions, 10);
    Achievements::AchievementsSystem::Instance()->Init();
    game.Enter(PLAIN_PAGE);
    game.PaintWith(1, 0);
    game.Paint(0);
    EXPECT_EQ(game.Materials()[0], 0) << "the second tap clears it";
    game.Paint(0);
    game.PaintWith(2, 1);

    const auto& achievements = Achievements::AchievementsSystem::Instance()->Achievements();
    // Region 0 is filled, cleared and filled again, then region 1 is filled. That makes three, so
    // clearing neither adds nor takes away.
    EXPECT_EQ(Counted(), 3);
    EXPECT_EQ(achievements.at(0)->Value(), 3);
    EXPECT_EQ(achievements.at(1)->Value(), 0);
    ColoringBook::Saves::ImageStateManager::Reset();
    EXPECT_EQ(achievements.at(1)->Value(), 1) << "pictures started again";
}

TEST_F(CountedOnTheScreen, HelpOnAPageKeepsItOutForTheWholePeriod) {
    const struct {
        ChallengeType type;
        void (*help)();
        int helped;
        int unaided;
    } rows[] = {{ChallengeType::ImageCompletedWithoutHint, &UseHint, 1, 2},
                {ChallengeType::ImageCompletedWithoutPouring, &UsePouring, 3, 4}};
    for (const auto& [type, help, helped, unaided] : rows) {
        SCOPED_TRACE(int(type));
        // The empty object wipes the progress left by the previous row.
        StartWeek(type, 10, "{}");
        game.Enter(helped);
        help();
        // No values are passed this time, so the note that help was used on the page has to come
        // through the restart from storage.
        StartWeek(type, 10);
        Finish(helped);
        EXPECT_EQ(Counted(), 0);
        Finish(unaided);
        EXPECT_EQ(Counted(), 1);
    }
}

TEST_F(CountedOnTheScreen, OnlyPagesThatWereUnlockedCountForAds) {
    StartWeek(ChallengeType::ImageCompletedForAds, 10);
    const auto& pages = Content::Library::Pages();
    pages.Get(1)->free = true;
    pages.Get(2)->free = false;
    pages.Get(2)->unlocked = true;
    for (const std::uint32_t id : {1, 2})
        Finish(int(id));
    game.Enter(3);
    pages.Get(3)->free = false;
    pages.Get(3)->premium = true;
    pages.Get(3)->unlocked = true;
    game.FinishPicture();
    // The one that counts is page 2, unlocked and not free. Page 1 is free, and page 3 is unlocked
    // but also premium.
    EXPECT_EQ(Counted(), 1);
}

TEST_F(CountedOnTheScreen, RestartedPageCountsOnceItIsCompletedUntilTheChallengeIsDone) {
    StartWeek(ChallengeType::ImageNewAgainComplete, 1);
    // Page 1 is completed without having been started again, so it adds nothing.
    Finish(1);
    EXPECT_EQ(Counted(), 0);
    for (const int page : {2, 3}) {
        game.Enter(page);
        ColoringBook::Saves::ImageStateManager::Reset();
        Finish(page);
    }
    EXPECT_EQ(Counted(), 1);
    // With a target of 1, page 2 completes the challenge. Page 3 is restarted in the same way, but
    // the finished challenge no longer records it.
    EXPECT_THAT(GameFeature::UserProperties().WeeklyChallengeValues(),
                testing::AllOf(testing::HasSubstr(R"("inac:pg:2":1)"), testing::Not(testing::HasSubstr("inac:pg:3"))));
}

TEST_F(CountedOnTheScreen, CompletionsOfTheDayStartAgainOnTheNextDay) {
    const int today = DateTime::UtcNow().DayOfYear();
    // The stored count of 2 belongs to today, so one more picture makes 3.
    StartWeek(ChallengeType::ImageCompletedDay, 10, fmt::format(R"({{"id:lid":1,"icd:v":2,"icd:legd":{}}})", today));
    Finish(1);
    EXPECT_EQ(Counted(), 3);
    StartWeek(ChallengeType::ImageCompletedDay, 10);
    EXPECT_EQ(Counted(), 3);

    // One day on, the ten-day week is still running, so the zero comes from the change of day and
    // not from a new week.
    game.GameClock().Advance(TimeSpan::FromDays(1));
    StartWeek(ChallengeType::ImageCompletedDay, 10);
    EXPECT_EQ(Counted(), 0);
}

} // namespace
} // namespace Progression
