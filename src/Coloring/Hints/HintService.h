#pragma once

namespace ColoringBook {

/// The switches of the hint feature, which is off. Hints still accrue in each picture's save.
struct HintService {
    static constexpr bool IsHintFeatureEnabled = false;
    static constexpr bool IsHintRewardedAdsEnabled = false;
    static constexpr bool IsHintRewardedAdsAvailable = false;
};

} // namespace ColoringBook
