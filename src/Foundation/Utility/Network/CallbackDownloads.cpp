/*
 * Runs downloads as routines that report through callbacks, optionally with a cache file in front.
 * Start() makes one transfer and keeps its URL in taskList while that is pending.
 * StartWithCaching() picks the source, wraps one of the callbacks, and leaves the transfer itself
 * to Start().
 */
#include "Foundation/Utility/Network/CallbackDownloads.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Network/HttpTransfer.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Storage/Files.h"

namespace Utility::Network {

using Logs::DebugLog;
using Platform::Routine;
namespace Files = Platform::Files;

Routine CallbackDownloads::Start(std::string url, Platform::Callback<> onStart, DownloadCallback onSuccess,
                                 DownloadCallback onError) {
    DebugLog::LogFormat(wording.created, url);
    const Platform::Uri uri(url);
    // The key is the text as given, so two spellings of one address count as two downloads.
    if (taskList.contains(url))
        co_return;

    onStart();
    Platform::HttpTransfer transfer({.uri = uri, .allowLocalFile = true});
    {
        taskList.emplace(url, DownloadTask{uri, onSuccess, onError});
        // The entry goes at the end of this block, before a callback runs, so that onSuccess or
        // onError can start the same URL again. It also goes if the routine is destroyed while it
        // waits.
        const Platform::ScopeExit unlist([this, &url] { taskList.erase(url); });
        co_await Platform::UntilDone(transfer);
    }

    const Platform::HttpResponse& response = transfer.Response();
    if (response.Succeeded()) {
        DebugLog::LogFormat(wording.completed, url);
        onSuccess(response);
    } else {
        DebugLog::LogErrorFormat(wording.failed, response.error, url);
        onError(response);
    }
}

Routine CallbackDownloads::StartWithCaching(std::string url, Platform::Callback<> onStart, DownloadCallback onSuccess,
                                            DownloadCallback onError, std::string cacheLocation) {
    if (!Files::Exists(cacheLocation)) {
        // The closure refers to this routine's own parameters, so it must not be called after the
        // routine has ended; awaiting Start() below ensures that they are still there.
        const DownloadCallback save = Platform::Unowned([&](const Platform::HttpResponse& response) {
            Platform::Guarded([&] {
                Files::Write(cacheLocation, response.body);
                DebugLog::LogFormat(wording.cacheSaved, response.body.size(), cacheLocation);
            });
            onSuccess(response);
        });
        co_await Start(url, onStart, save, onError);
        co_return;
    }

    std::string source = cacheLocation;
    if (!wording.cacheReading.empty()) {
        source = Platform::Uri::FromPath(cacheLocation).ToString();
        DebugLog::LogFormat(wording.cacheReading, url, source);
    }
    // With the file deleted, the next call downloads again instead of failing on the same file.
    const DownloadCallback discard = Platform::Unowned([&](const Platform::HttpResponse& response) {
        DebugLog::LogErrorFormat(wording.cacheFailed, url, source);
        Platform::Guarded([&] { Files::Delete(cacheLocation); });
        onError(response);
    });
    co_await Start(source, onStart, onSuccess, discard);
}

} // namespace Utility::Network
