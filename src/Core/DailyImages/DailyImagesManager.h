#pragma once

#include <cstdint>

namespace DailyImages {

/// Walks the library's daily list, one step for each calendar day on which the player looks.
struct DailyImagesManager {
    /// Today's page, which the library may lack; 0 if the list is empty. When the list starts over, the player's work
    /// on all of its pictures is wiped so that they can be colored anew.
    static std::uint32_t GetDailyPageId();
};

} // namespace DailyImages
