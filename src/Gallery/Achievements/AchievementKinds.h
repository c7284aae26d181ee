#pragma once

#include "Gallery/Achievements/Achievement.h"

#include <memory>

namespace Achievements {

/// Null for a type that the game does not count.
std::unique_ptr<Achievement> CreateAchievement(const AchievementAsset& asset, Progression::ProgressValues& values);

/// Adds 1 each time that the player does one thing.
class CountingAchievement : public Achievement {
protected:
    using Deed = Progression::Deed;
    using Values = Progression::ProgressValues;

    CountingAchievement(const AchievementAsset& asset, Values& values, std::string_view prefix, Deed deed);
};

struct FillRegionsAchievement : CountingAchievement {
    FillRegionsAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "fr", Deed::RegionFilled) {}
};

struct ImagesCompletedAchievement : CountingAchievement {
    ImagesCompletedAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "ic", Deed::ImageCompleted) {}
};

struct ImageNewAgainAchievement : CountingAchievement {
    ImageNewAgainAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "ina", Deed::ImageReset) {}
};

struct ImagesSaveGalleryAchievement : CountingAchievement {
    ImagesSaveGalleryAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "isg", Deed::ImageSaved) {}
};

// No type makes these two, since the game offers neither hints nor pouring.

struct ImageHintAchievement : CountingAchievement {
    ImageHintAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "ih", Deed::HintUsed) {}
};

struct ImagePouringAchievement : CountingAchievement {
    ImagePouringAchievement(const AchievementAsset& asset, Values& values)
        : CountingAchievement(asset, values, "ip", Deed::PouringUsed) {}
};

/// Pictures completed; a start on a new day goes back to the threshold last reached.
struct ImagesCompletedDayAchievement : CountingAchievement {
    ImagesCompletedDayAchievement(const AchievementAsset& asset, Values& values);
};

/// The days in a row on which the game was started.
class EnterGameAchievement : public Achievement {
public:
    EnterGameAchievement(const AchievementAsset& asset, Progression::ProgressValues& values);
    void CheckAfterStart() override;

private:
    int lastEnterGameDay;
    int enterGameDay;
    bool enterGameProccessed = false;
};

/// Different pages shared.
struct ImagesShareAchievement : Achievement {
    ImagesShareAchievement(const AchievementAsset& asset, Progression::ProgressValues& values);
};

/// The pictures completed in the book that has fewest.
class ImagesCategoryCompletedAchievement : public Achievement {
public:
    ImagesCategoryCompletedAchievement(const AchievementAsset& asset, Progression::ProgressValues& values);
    void CheckAfterMenuLoaded() override { Recount(false); }

private:
    void Recount(bool selectedPageIsCompleted);
};

} // namespace Achievements
