#pragma once

#include "Platform/Runtime/DateTime.h"

#include <optional>

namespace Content {
class Page;
}

namespace Stories {

enum class StoriesPageStatus {
    Lock,       ///< The previous episode is not completed.
    WaitNewDay, ///< It is, but an episode of some series was completed today.
    Open,
    Completed,
    Expiration, ///< The series has ended.
};

struct StoriesHelperInfo {
    StoriesPageStatus Status = StoriesPageStatus::Lock;
    int SerialNumber = 0;            ///< The place in the series from 1; 0 if the series does not list the page.
    Platform::DateTime NextAllowDay; ///< The midnight after the last completion of any episode.
};

/// The episodes of a story open in order, one a day, until the series expires.
struct StoriesHelper {
    /// None if the page belongs to no series, or the episode before it is not in the library.
    static std::optional<StoriesHelperInfo> GetPageStatus(const Content::Page& page);
};

} // namespace Stories
