/*
 * Computes level thresholds from a power curve and moves the player along them as points come in.
 * Points and level live in the user properties, and the thresholds are worked out anew on each
 * call. GainExperience ties these together and raises the two shared events.
 */
#include "Core/LevelSystem/ExperienceService.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Math.h"

#include <cmath>

namespace LevelSystem {

using namespace Platform;
using Game::GameFeature;

namespace {

constexpr float CURVE_DIVISOR = 0.7f;
constexpr float CURVE_EXPONENT = 2.2f;

struct ExperienceEvents {
    Event<int> levelChanged;
    Event<> experienceChanged;
};

} // namespace

bool ExperienceService::LevelSystemEnabled() {
    return ApplicationSupport::ExternalSettingsProvider::LevelSystemEnabled();
}

int ExperienceService::Experience() {
    return GameFeature::UserProperties().PlayerExperience();
}

void ExperienceService::SetExperience(int value) {
    GameFeature::UserProperties().SetPlayerExperience(value);
}

int ExperienceService::Level() {
    return GameFeature::UserProperties().PlayerLevel();
}

void ExperienceService::SetLevel(int value) {
    GameFeature::UserProperties().SetPlayerLevel(value);
}

int ExperienceService::CalculateExperienceToLevel(int level) {
    // Levels 0, 1, 2 and 3 are reached at 0, 2, 10 and 25 points: for level 2, 2 / 0.7 is about
    // 2.857, and its power of 2.2 is about 10.07.
    return RoundToInt(std::pow(float(level) / CURVE_DIVISOR, CURVE_EXPONENT));
}

int ExperienceService::GetExperienceToNextLevel() {
    return CalculateExperienceToLevel(Level() + 1);
}

int ExperienceService::GetExperienceToLevelUp() {
    return GetExperienceToNextLevel() - CalculateExperienceToLevel(Level());
}

float ExperienceService::GetCurrentLevelProgress() {
    // At level 1 with 6 points this is (6 - 2) / (10 - 2) = 0.5.
    return float(Experience() - CalculateExperienceToLevel(Level())) / float(GetExperienceToLevelUp());
}

void ExperienceService::GainExperience(int exp) {
    if (!LevelSystemEnabled())
        return;

    SetExperience(Experience() + exp);
    // Raised before the level moves, so a handler can see a progress of 1 or more.
    ExperienceChanged().Raise();
    // At level 1 with 9 points, a gain of 20 gives 29, which is past both 10 and 25, yet the level
    // becomes 2. The next gain brings level 3.
    if (Experience() >= GetExperienceToNextLevel()) {
        SetLevel(Level() + 1);
        LevelChanged().Raise(Level());
    }
}

Event<int>& ExperienceService::LevelChanged() {
    return Global<ExperienceEvents>().levelChanged;
}

Event<>& ExperienceService::ExperienceChanged() {
    return Global<ExperienceEvents>().experienceChanged;
}

} // namespace LevelSystem
