/*
 * Translates an ad placement into the word that reports use for it, with an empty view where there
 * is none.
 */
#include "Analytics/CustomEvent.h"

#include "Core/Mediation/AdPlacement.h"
#include "Foundation/Utility/Logs/DebugLog.h"

#include <stdexcept>

namespace Analytics {

std::string_view CustomEvent::GetAdType(Ads::AdPlacement placement) {
    switch (placement) {
    case Ads::AdPlacement::Default: return {};
    case Ads::AdPlacement::Banner: return AD_TYPE_BANNER;
    case Ads::AdPlacement::Interstitial: return AD_TYPE_INTERSTITIAL;
    case Ads::AdPlacement::Rewarded: return AD_TYPE_REWARDED;
    }
    // Reached only by a value that matches no case, such as a cast integer; the exception object
    // is logged, not thrown.
    Utility::Logs::DebugLog::LogException(std::out_of_range("The argument \"placement\" is out of range"));
    return {};
}

} // namespace Analytics
