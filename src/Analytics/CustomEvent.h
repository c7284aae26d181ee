#pragma once

#include <string_view>

namespace Ads {
enum class AdPlacement;
}

namespace Analytics {

/// The words in which ad events are reported.
struct CustomEvent {
    static constexpr std::string_view AD_VIEW = "adsview";
    static constexpr std::string_view AD_CLICK = "adsclick";

    static constexpr std::string_view AD_TYPE_BANNER = "banner";
    static constexpr std::string_view AD_TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view AD_TYPE_REWARDED = "rewarded";

    /// Empty for the default placement, and, with a line in the log, for an unknown one.
    static std::string_view GetAdType(Ads::AdPlacement placement);
};

} // namespace Analytics
