#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Archive;
class Sprite;
} // namespace Platform

namespace Achievements {

enum class AchievementType {
    NotSet,
    EnterGame,
    FillRegions,
    ImageCompleted,
    ImageNewAgain,
    ImageShare,
    ImageHint,
    ImageCategoryCompleted,
    ImageSaveGallery,
    ImagePouring,
    ImageCompletedDay,
};

/// The definition of one achievement.
struct AchievementAsset {
    [[nodiscard]] std::shared_ptr<Platform::Sprite> Icon() const;
    void Fields(Platform::Archive& field);

    AchievementType type = AchievementType::NotSet;
    std::string icon; ///< A resource path.
    std::string name;
    std::string description;      ///< {0} is the next threshold.
    std::string toastDescription; ///< {0} is the threshold just reached.
    std::vector<int> levelValues; ///< The thresholds, ascending.
    /// By the level reached. The first is thus never granted, and the last is granted again at the last threshold.
    std::vector<int> experienceRewardValues;
};

struct AchievementsList {
    void Fields(Platform::Archive& field);

    std::vector<AchievementAsset> achievements;
};

} // namespace Achievements
