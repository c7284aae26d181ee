/*
 * Checks the experience curve of ExperienceService, and how gains turn into levels, progress and
 * events. The gain test is one running total, so each step depends on the ones before it.
 */
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace LevelSystem {
namespace {

TEST(Experience, LevelsFollowTheCurve) {
    const std::map<int, int> totals = {{0, 0},    {1, 2},    {2, 10},    {3, 25},    {4, 46},
                                       {5, 76},   {6, 113},  {7, 158},   {8, 213},   {9, 275},
                                       {10, 347}, {15, 848}, {20, 1596}, {30, 3894}, {40, 7334}};
    for (const auto& [level, total] : totals)
        EXPECT_EQ(ExperienceService::CalculateExperienceToLevel(level), total) << "level " << level;
}

// A gain raises the level by one at most, even when the total would reach further. Each gain
// reports the experience before any new level, hence "x" ahead of the number.
TEST(Experience, OneGainBuysOneLevelAtMost) {
    Testing::TestCore game({.levelSystemEnabled = true});
    const Platform::Tracked listener;
    std::string heard;
    ExperienceService::ExperienceChanged().Add(&listener, [&] { heard += "x"; });
    ExperienceService::LevelChanged().Add(&listener, [&](int level) { heard += std::to_string(level); });

    ExperienceService::GainExperience(2);
    EXPECT_EQ(ExperienceService::GetCurrentLevelProgress(), 0);
    ExperienceService::GainExperience(30);
    // The total is 32, enough for level 3 at 25, but the level is only 2. Progress is (32 - 10) /
    // (25 - 10) = 22/15, so it can exceed 1.
    EXPECT_FLOAT_EQ(ExperienceService::GetCurrentLevelProgress(), 22.0f / 15);
    // 33 points now buy the level 3 that was held back; the next point makes 34, short of the 46
    // for level 4, and raises only "x".
    ExperienceService::GainExperience(1);
    ExperienceService::GainExperience(1);
    EXPECT_EQ(heard, "x1x2x3x");

    game.Restart();
    ApplicationSupport::ExternalSettingsProvider::Instance().FromJson("{}");
    ExperienceService::GainExperience(100);
    EXPECT_EQ(ExperienceService::Experience(), 34) << "the server has switched levels off";
    EXPECT_EQ(ExperienceService::Level(), 3);
}

} // namespace
} // namespace LevelSystem
