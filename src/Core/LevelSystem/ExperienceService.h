#pragma once

#include "Platform/Runtime/Event.h"

namespace LevelSystem {

/// The player's experience points and level, which are kept in the user properties.
struct ExperienceService {
    static bool LevelSystemEnabled();

    static int Experience();
    static void SetExperience(int value);
    static int Level();
    static void SetLevel(int value);

    /// The total experience at which a level is reached.
    static int CalculateExperienceToLevel(int level);
    static int GetExperienceToNextLevel();
    /// The width of the current level.
    static int GetExperienceToLevelUp();
    /// From 0, and past 1 while a level is owed.
    static float GetCurrentLevelProgress();

    /// Gains one level at most, however many the points would buy. Does nothing while the level system is off.
    static void GainExperience(int exp);

    static Platform::Event<int /*level*/>& LevelChanged();
    static Platform::Event<>& ExperienceChanged();
};

} // namespace LevelSystem
