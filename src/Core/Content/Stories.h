#pragma once

#include "Platform/Runtime/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace Content {

/// One story series.
struct Stories {
    [[nodiscard]] std::uint32_t ID() const { return id; }
    /// The largest date for a series that never ends, or ends beyond the calendar.
    [[nodiscard]] Platform::DateTime Expiration() const;
    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    std::string name;
    std::vector<std::uint32_t> pages; ///< In the order of the episodes.
    std::int64_t expiration = 0;      ///< Seconds since 1970 on the player's own clock; 0 for never.
};

} // namespace Content
