#pragma once

#include <string>
#include <string_view>

namespace Ads {

/// Where an ad appears. Only the last two are mediated.
enum class AdPlacement { Default, Banner, Interstitial, Rewarded };

/// The name, or the number of a value that has none.
std::string ToString(AdPlacement placement);

/// Reads a name in any letter case, or a number. Anything else is Default, which nothing asks for.
AdPlacement ParseAdPlacement(std::string_view text);

} // namespace Ads
