#pragma once

#include "Gallery/Achievements/AchievementAsset.h"
#include "Gallery/Progression/DeedListener.h"
#include "Gallery/Progression/ProgressValues.h"
#include "Platform/Runtime/Event.h"

namespace Achievements {

/// A counter with thresholds; each one reached is a level. The kinds decide when it moves.
class Achievement : public Platform::Tracked {
public:
    static constexpr std::string_view ACHIEVEMENT_VALUE = ":v";

    /// Its keys among the values, which must outlive it, begin with the prefix.
    Achievement(AchievementAsset asset, Progression::ProgressValues& values, std::string_view prefix);

    Platform::Event<Achievement&> OnValueChanged;

    [[nodiscard]] const AchievementAsset& AssetData() const { return asset; }
    [[nodiscard]] int Value() const { return value; }
    /// The index of the threshold that it is working towards, or of the last.
    [[nodiscard]] int Level() const { return level; }
    [[nodiscard]] int UserLevel() const { return level + 1; }
    /// Whether it has ever reached the last threshold in this run.
    [[nodiscard]] bool IsFinished() const { return isFinished; }
    /// The threshold last reached, and the one that it is working towards.
    [[nodiscard]] int CompletedChallengeValue() const;
    [[nodiscard]] int CurrentChallengeValueRaw() const { return asset.levelValues.at(level); }
    /// From one of those to the other; 1 once it is finished.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] std::string ProgressText() const;
    [[nodiscard]] std::string DescriptionText() const;
    [[nodiscard]] int Experience() const { return asset.experienceRewardValues.at(level); }
    [[nodiscard]] std::string ToString() const;

    /// Whether it has reached a level that has not been announced.
    [[nodiscard]] bool IsLevelUp() const { return isLevelUp; }
    void LevelUpProcessed() { isLevelUp = false; }

    virtual void CheckAfterStart() {}
    virtual void CheckAfterMenuLoaded() {}
    void NewSceneLoaded(const std::string& sceneName) { deeds.NewSceneLoaded(sceneName); }
    /// It counts and notifies no more.
    void Dispose();

protected:
    void SetValue(int newValue);
    void Increment();
    [[nodiscard]] std::string Key(std::string_view suffix) const { return prefix + std::string(suffix); }

    Progression::ProgressValues& externalValuesStorage;
    Progression::DeedListener deeds;

private:
    void UpdateLevel();

    AchievementAsset asset;
    std::string prefix;
    int value = 0;
    int level = 0;
    bool isFinished = false;
    bool isLevelUp = false;
    bool isDisposed = false;
};

} // namespace Achievements
