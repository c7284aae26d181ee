#pragma once

#include "Platform/Network/HttpResponse.h"
#include "Platform/Runtime/Callback.h"
#include "Platform/Runtime/Routine.h"

#include <map>
#include <string>
#include <string_view>

namespace Utility::Network {

using DownloadCallback = Platform::Callback<const Platform::HttpResponse&>;

/// A download in progress.
struct DownloadTask {
    Platform::Uri Uri;
    DownloadCallback OnSuccess;
    DownloadCallback OnError;
};

/// What WebRequestLoader and WWWLoader have in common: GETs that report through callbacks, with a cache file of the
/// caller's choice. A download of a URL that is still pending ends at once, and its callbacks are never called.
class CallbackDownloads {
public:
    /// A loader's log lines.
    struct Wording {
        std::string_view created, failed, completed, cacheFailed, cacheSaved;
        /// If there is one, a cache file is read under its file URL instead of its path, and this announces it.
        std::string_view cacheReading;
    };

    explicit CallbackDownloads(const Wording& wording) : wording(wording) {}

    Platform::Routine Start(std::string url, Platform::Callback<> onStart, DownloadCallback onSuccess,
                            DownloadCallback onError);
    /// The cache file if it exists, or else a download that fills it. A file that cannot be read is deleted, and is an
    /// error this time.
    Platform::Routine StartWithCaching(std::string url, Platform::Callback<> onStart, DownloadCallback onSuccess,
                                       DownloadCallback onError, std::string cacheLocation);

    std::map<std::string, DownloadTask> taskList;

private:
    Wording wording;
};

} // namespace Utility::Network
