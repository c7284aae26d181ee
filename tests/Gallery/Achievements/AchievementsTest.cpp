/*
 * Tests how achievements count events, pass thresholds, pay experience and store their values.
 * Start writes a definition list, restarts the game and initializes the system; the tests then
 * raise the game's own events and look at the one usable achievement. Level-ups are held back
 * until ReachMenu raises ContentCheckCompleted, so a test that expects them must call it. Stored
 * values outlive a restart, and several tests call Start again to rely on that.
 */
#include "Gallery/Achievements/AchievementsSystem.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Achievements {
namespace {

using namespace Platform;
using Game::GameFeature;
using Game::GameManager;
using testing::ElementsAre;
using testing::HasSubstr;
using Utility::Sharing::ImageCaptureMaster;

/// One achievement with the thresholds 2, 4, 6 and the rewards 1, 2, 3, beside a definition that the game cannot count.
struct OneAchievement : testing::Test {
    void Start(AchievementType type, std::optional<std::string> stored = {}) {
        // The definition of type 6 is left out by the game, which is why It() finds the other one
        // at index 0.
        game.WriteFile("resources/Achievements/AchievementsList.json", fmt::format(R"({{"achievements":[{{"type":6}},
                           {{"type":{},"levelValues":[2,4,6],"experienceRewardValues":[1,2,3]}}]}})",
                                                                                   int(type)));
        game.Restart();
        // Stored values have to be set before Init, which reads them. Without the argument, those
        // of the previous start remain in force.
        if (stored)
            GameFeature::UserProperties().SetAchievementValues(*stored);
        AchievementsSystem::Instance()->Init();
        GameManager::Events().AchievementLevelUp.Add(
            Unowned([this](Achievement& achievement) { announced.push_back(achievement.CompletedChallengeValue()); }));
        game.Step();
    }

    static Achievement& It() { return *AchievementsSystem::Instance()->Achievements().at(0); }
    static void ReachMenu() { GameManager::Events().ContentCheckCompleted.Raise(); }

    static void SaveToGallery(int times) {
        for (int i = 0; i < times; ++i)
            ImageCaptureMaster::OnImageSaveGallery().Raise();
    }

    Testing::TestCore game{{.levelSystemEnabled = true}};
    std::vector<int> announced;
};

TEST_F(OneAchievement, EachThresholdIsAnnouncedAndTheLastRewardComesTwice) {
    Start(AchievementType::ImageSaveGallery);
    ReachMenu();
    SaveToGallery(3);
    // Progress is measured between two thresholds: 3 lies halfway from 2 to 4, hence 0.5, while
    // the text shows the plain count against the next threshold.
    EXPECT_EQ(It().Progress(), 0.5f);
    EXPECT_EQ(It().ProgressText(), "3 / 4");
    // Seven saves in all pass 4 and 6, and the count beyond the last threshold announces nothing
    // more.
    SaveToGallery(4);
    EXPECT_THAT(announced, ElementsAre(2, 4, 6));
    // Each level-up pays the reward at the index of the new level, and the last index is kept once
    // the list ends: level 1 pays 2, level 2 pays 3 and level 3 pays 3 again. The first reward, 1,
    // is not paid.
    EXPECT_EQ(LevelSystem::ExperienceService::Experience(), 2 + 3 + 3);
    EXPECT_EQ(It().UserLevel(), 3);
    EXPECT_EQ(It().Progress(), 1);
}

TEST_F(OneAchievement, LevelsBeforeTheMenuAreAnnouncedOnceWhenItAppears) {
    Start(AchievementType::ImageSaveGallery);
    // Four saves pass both 2 and 4, but only the highest threshold is announced when the menu
    // appears. The second ReachMenu repeats nothing, and the fifth save is still short of 6.
    SaveToGallery(4);
    EXPECT_THAT(announced, ElementsAre());
    ReachMenu();
    ReachMenu();
    SaveToGallery(1);
    EXPECT_THAT(announced, ElementsAre(4));
}

TEST_F(OneAchievement, StoredMapKeepsUnknownKeysAndABadOneIsDropped) {
    Start(AchievementType::ImageSaveGallery, R"({"other":7,"isg:v":1})");
    SaveToGallery(1);
    EXPECT_EQ(GameFeature::UserProperties().AchievementValues(), R"({"other":7,"isg:v":2})");
    // Reset empties the whole map, so the unknown key goes as well.
    AchievementsSystem::Instance()->Reset();
    SaveToGallery(1);
    EXPECT_EQ(GameFeature::UserProperties().AchievementValues(), R"({"isg:v":1})");

    // Not a map at all, a list, and a map whose counter is not a number: each is logged once and
    // counting starts from 0.
    for (const char* bad : {"null", "[1]", R"({"isg:v":"x"})"}) {
        game.log.Clear();
        Start(AchievementType::ImageSaveGallery, bad);
        EXPECT_EQ(It().Value(), 0);
        EXPECT_EQ(game.log.Count("stored internal values is bad"), 1) << bad;
    }
}

TEST_F(OneAchievement, StreakGrowsAgainAfterAGapAndAcrossTheNewYear) {
    // The 28th is skipped, so the 29th starts again at 1. A second start on the 30th changes
    // nothing, the 1st of January continues the streak although the day of the year falls from 366
    // to 1, and the missed 2nd ends it.
    const std::pair<DateTime, int> starts[] = {
        {{2024, 12, 27}, 1}, {{2024, 12, 29}, 1}, {{2024, 12, 30}, 2}, {{2024, 12, 30}, 2},
        {{2024, 12, 31}, 3}, {{2025, 1, 1}, 4},   {{2025, 1, 3}, 1},
    };
    for (const auto& [day, streak] : starts) {
        game.GameClock().SetLocalTime(day);
        // Passes no stored values, so each start continues from the one before.
        Start(AchievementType::EnterGame);
        EXPECT_EQ(It().Value(), streak) << day.ToString();
    }
}

TEST_F(OneAchievement, NewDayGoesBackToTheLastThreshold) {
    const std::string today = fmt::format(R"({{"icd:v":3,"icd:legd":{}}})", DateTime::UtcNow().DayOfYear());
    Start(AchievementType::ImageCompletedDay, today);
    EXPECT_EQ(It().Value(), 3);
    game.GameClock().Advance(TimeSpan::FromDays(1));
    Start(AchievementType::ImageCompletedDay);
    // Of the three pictures counted the day before, the threshold of 2 had been reached and stays;
    // the one beyond it is lost.
    EXPECT_EQ(It().Value(), 2);
}

TEST_F(OneAchievement, PageIsCountedAsSharedOnlyOnce) {
    Start(AchievementType::ImageShare);
    for (const int page : {12, 12, 13}) {
        GameManager::Instance().SelectedPageId = page;
        ImageCaptureMaster::OnImageShared().Raise();
    }
    EXPECT_EQ(It().Value(), 2);
    // The shared page is remembered under its own key beside the counter, which is how its second
    // share is recognized.
    EXPECT_THAT(GameFeature::UserProperties().AchievementValues(), HasSubstr(R"("is:pg:12":1)"));
}

TEST_F(OneAchievement, WeakestBookDecidesAndTheCollectingBooksDoNot) {
    Start(AchievementType::ImageCategoryCompleted);
    std::uint32_t pageId = 0;
    // Two books of three pages each, with 3 and 1 completed. The smaller number is the value, so
    // the full book does not help.
    for (const int completed : {3, 1}) {
        const auto book = std::make_shared<Content::Book>(100 + completed, fmt::format("Book {}", completed));
        Content::Library::Books().Add(book);
        for (int i = 0; i < 3; ++i) {
            game.AddPage(++pageId)->completed = i < completed;
            book->AddPage(pageId);
        }
    }
    // pageId is now the last page of the second book, which is not completed. If this book
    // counted, its 0 completed pages would make the value 0.
    Content::Library::Books().MyImages()->AddPage(pageId);
    ReachMenu();
    EXPECT_EQ(It().Value(), 1);
}

} // namespace
} // namespace Achievements
