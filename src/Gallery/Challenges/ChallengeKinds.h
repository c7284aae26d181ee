#pragma once

#include "Gallery/Challenges/Challenge.h"

namespace Challenges {

/// Whether a challenge of that type may be chosen.
bool AvailableChallenge(ChallengeType type);
/// Null for a type that is not available.
std::shared_ptr<Challenge> CreateChallengeFromAsset(const ChallengeAsset& asset, Progression::ProgressValues& values);

/// Adds 1 each time that the player does one thing, if it Counts().
class CountingChallenge : public Challenge {
protected:
    CountingChallenge(const ChallengeAsset& asset, Values& values, std::string_view prefix, Deed deed);

    [[nodiscard]] virtual bool Counts() const { return true; }
    /// The key that marks the page being colored.
    [[nodiscard]] std::string PageKey() const;
};

struct FillRegionsChallenge : CountingChallenge {
    FillRegionsChallenge(const ChallengeAsset& asset, Values& values)
        : CountingChallenge(asset, values, "fr", Deed::RegionFilled) {}
};

struct ImagesSaveGalleryChallenge : CountingChallenge {
    ImagesSaveGalleryChallenge(const ChallengeAsset& asset, Values& values)
        : CountingChallenge(asset, values, "isg", Deed::ImageSaved) {}
};

// These two are not available, since the game offers neither hints nor pouring.

struct ImageHintChallenge : CountingChallenge {
    ImageHintChallenge(const ChallengeAsset& asset, Values& values)
        : CountingChallenge(asset, values, "ih", Deed::HintUsed) {}
};

struct ImagePouringChallenge : CountingChallenge {
    ImagePouringChallenge(const ChallengeAsset& asset, Values& values)
        : CountingChallenge(asset, values, "ip", Deed::PouringUsed) {}
};

/// Different pages shared.
struct ImagesShareChallenge : Challenge {
    ImagesShareChallenge(const ChallengeAsset& asset, Values& values);
};

struct ImagesCompletedChallenge : CountingChallenge {
    ImagesCompletedChallenge(const ChallengeAsset& asset, Values& values, std::string_view prefix = "ic")
        : CountingChallenge(asset, values, prefix, Deed::ImageCompleted) {}
};

/// Pictures completed on which one kind of help was not used during the period.
class UnaidedChallenge : public ImagesCompletedChallenge {
protected:
    UnaidedChallenge(const ChallengeAsset& asset, Values& values, std::string_view prefix, Deed help);
    [[nodiscard]] bool Counts() const override { return !externalValuesStorage.Has(PageKey()); }
};

struct ImagesCompletedWithoutHintChallenge : UnaidedChallenge {
    ImagesCompletedWithoutHintChallenge(const ChallengeAsset& asset, Values& values)
        : UnaidedChallenge(asset, values, "icwoh", Deed::HintUsed) {}
};

struct ImagesCompletedWithoutPouringChallenge : UnaidedChallenge {
    ImagesCompletedWithoutPouringChallenge(const ChallengeAsset& asset, Values& values)
        : UnaidedChallenge(asset, values, "icwop", Deed::PouringUsed) {}
};

/// Pictures completed that had to be unlocked.
struct ImagesCompletedForAdsChallenge : ImagesCompletedChallenge {
    ImagesCompletedForAdsChallenge(const ChallengeAsset& asset, Values& values)
        : ImagesCompletedChallenge(asset, values, "icfa") {}
    [[nodiscard]] bool Counts() const override;
};

/// Pictures completed that were started over during the period.
struct ImageNewAgainCompleteChallenge : ImagesCompletedChallenge {
    ImageNewAgainCompleteChallenge(const ChallengeAsset& asset, Values& values);
    [[nodiscard]] bool Counts() const override { return !IsFinished() && externalValuesStorage.Has(PageKey()); }
};

/// Pictures completed since the first start of the day.
struct ImagesCompletedDayChallenge : ImagesCompletedChallenge {
    ImagesCompletedDayChallenge(const ChallengeAsset& asset, Values& values);
};

/// Pictures completed for the first time in one book, which is chosen at random and kept for the period.
class ImagesCategoryCompletedChallenge : public ImagesCompletedChallenge {
public:
    ImagesCategoryCompletedChallenge(const ChallengeAsset& asset, Values& values)
        : ImagesCompletedChallenge(asset, values, "icc") {}

    void CheckAfterStart() override;
    [[nodiscard]] std::string DescriptionText() const override;

private:
    [[nodiscard]] bool Counts() const override;

    std::uint32_t selectedCategory = 0;
};

} // namespace Challenges
