/*
 * Converts ad placements to text and back, by name where there is one and by number otherwise.
 */
#include "Core/Mediation/AdPlacement.h"

#include "Platform/Runtime/Strings.h"

#include <array>

namespace Ads {

namespace {

// The index is the enumerator's value, so the order must match AdPlacement.
constexpr std::array<std::string_view, 4> PLACEMENT_NAMES = {"Default", "Banner", "Interstitial", "Rewarded"};

} // namespace

std::string ToString(AdPlacement placement) {
    const auto index = std::size_t(placement);
    return index < PLACEMENT_NAMES.size() ? std::string(PLACEMENT_NAMES[index]) : std::to_string(int(placement));
}

AdPlacement ParseAdPlacement(std::string_view text) {
    for (std::size_t i = 0; i < PLACEMENT_NAMES.size(); ++i)
        if (Platform::EqualsIgnoringCase(Platform::Trim(text), PLACEMENT_NAMES[i]))
            return AdPlacement(i);
    // The number is not checked against the names: "7" gives a placement that ToString writes as
    // "7" again.
    return AdPlacement(Platform::ParseNumber<int>(text).value_or(0));
}

} // namespace Ads
