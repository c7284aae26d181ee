#pragma once

#include "Foundation/Utility/Network/CallbackLoader.h"

namespace Utility::Network {

/// Downloads with callbacks, and reads its cache files by their file URLs.
class WWWLoader : public CallbackLoader<WWWLoader> {
public:
    static constexpr CallbackDownloads::Wording WORDING{
        .created = "\t WWWLoader Task created: {0}",
        .failed = "\t WWWLoader Task error: \"{0}\" on {1} ",
        .completed = "\t WWWLoader Task completed: {0} ",
        .cacheFailed = "\t WWWLoader cache error on reading {0} from {1}",
        .cacheSaved = "\t WWWLoader cache: saved {0} bytes to {1}",
        .cacheReading = "\t WWWLoader cache: reading {0} from {1}",
    };
};

} // namespace Utility::Network
