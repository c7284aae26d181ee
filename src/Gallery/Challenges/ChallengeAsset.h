#pragma once

#include "Platform/Runtime/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Archive;
class Sprite;
} // namespace Platform

namespace Challenges {

enum class ChallengeType {
    NotSet = 0,
    FillRegions = 1,
    ImageCompleted = 3,
    ImageCompletedWithoutHint,
    ImageCompletedWithoutPouring,
    ImagePouring,
    ImageSaveGallery,
    ImageHint,
    ImageShare,
    ImageCompletedForAds,
    ImageCategoryCompleted,
    ImageNewAgainComplete,
    ImageCompletedDay,
};

/// The definition of one challenge.
struct ChallengeAsset {
    [[nodiscard]] std::shared_ptr<Platform::Sprite> Icon() const;
    void Fields(Platform::Archive& field);

    ChallengeType type = ChallengeType::NotSet;
    std::string icon; ///< A resource path.
    std::string name;
    std::string description; ///< {0} is the target; for a category, {1} is the book.
    int challengeValue = 0;
};

struct ChallengesList {
    void Fields(Platform::Archive& field);

    std::vector<ChallengeAsset> mainChallenges;
    std::vector<ChallengeAsset> additionChallenges;
};

/// One period of the server's schedule.
struct WeeklyChallengeServer {
    /// From now; negative once the moment has passed.
    [[nodiscard]] Platform::TimeSpan TimeToStart() const;
    [[nodiscard]] Platform::TimeSpan TimeToFinish() const;
    [[nodiscard]] bool HasStarted() const { return TimeToStart() <= Platform::TimeSpan(); }
    [[nodiscard]] bool IsOver() const { return TimeToFinish() <= Platform::TimeSpan(); }
    void Fields(Platform::Archive& field);

    int Id = 0;
    std::int64_t StartChallengeTime = 0; ///< Unix seconds.
    std::int64_t FinishChallengeTime = 0;
    std::uint32_t ContentId = 0; ///< The page that is the reward.
};

} // namespace Challenges
