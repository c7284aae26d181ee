// The caching strategies of WebAssetRequest.

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Storage/Files.h"

namespace Utility::Network {

using Logs::DebugLog;
using Platform::Routine;
namespace Files = Platform::Files;

// Narrows cacheStrategy to one that can work for this request, then runs it. The change stays in
// the field, so a later run of the same request starts from the narrowed value.
Routine WebAssetRequest::ApplyStrategy() {
    // Bundles bypass cachePath because FetchBundle keeps them in the BundleCache. The other
    // strategies dereference cachePath without a check of their own, so a request without one must
    // end up as None here.
    if (contentType == WebAssetContentType::AssetBundle || !cachePath)
        cacheStrategy = CachingStrategy::None;
    // With no file there is no date to compare, so the HEAD request would be a wasted round trip.
    if (cacheStrategy == CachingStrategy::NewerFirst && !Files::Exists(*cachePath))
        cacheStrategy = CachingStrategy::RemoteFirst;

    switch (cacheStrategy) {
    case CachingStrategy::None: return DownloadImplementation();
    case CachingStrategy::LocalFirst: return LoadLocalFirst();
    case CachingStrategy::RemoteFirst: return LoadRemoteFirst();
    case CachingStrategy::NewerFirst: return LoadNewerFirst();
    }
    throw std::out_of_range("Unknown caching strategy");
}

Routine WebAssetRequest::LoadLocalFirst() {
    const auto cache = RequestFromCache();
    WebResponse cached;
    co_await cache->Fetch(cached);
    // Completes the helper request, not this one: a miss is logged as a warning and this request's
    // error handlers stay silent, because the download below may still succeed.
    cache->CompleteRequest(cached);
    if (!Failed(cached)) {
        RaiseSuccessEvents(cached);
        RaiseOnCompleted();
        co_return;
    }

    // Once, however many runs have missed. The answer to a HEAD has no body to keep.
    ActionOnSuccess.Remove(this, &WebAssetRequest::SaveToCache);
    if (message.method != HttpMethod::Head)
        ActionOnSuccess.Add(this, &WebAssetRequest::SaveToCache);
    co_await DownloadImplementation();
}

Routine WebAssetRequest::LoadRemoteFirst() {
    const auto remote = RequestFromRemote(HttpMethod::Get);
    const auto cache = RequestFromCache();
    WebResponse fresh;
    co_await remote->Fetch(fresh);
    remote->CompleteRequest(fresh);
    if (Failed(fresh)) {
        // Whoever asks from now on gets another try at the server.
        if (key == remote->key)
            WebAssetLoader::Forget(*this);
        co_await CompleteFromCache(*cache);
        co_return;
    }

    // The handlers run before the save, so a completion handler may still find the old file, or
    // none, on disk.
    RaiseSuccessEvents(fresh);
    RaiseOnCompleted();
    SaveToCache(fresh);
}

Routine WebAssetRequest::LoadNewerFirst() {
    const auto remote = RequestFromRemote(HttpMethod::Head);
    const auto cache = RequestFromCache();
    WebResponse head;
    co_await remote->Fetch(head);
    remote->CompleteRequest(head);
    if (Failed(head)) {
        // When the server cannot be asked, the cached copy serves whatever its age.
        co_await CompleteFromCache(*cache);
        co_return;
    }

    // CompareWithLocal returns only RemoteFirst or LocalFirst, so the second ApplyStrategy cannot
    // lead back here.
    cacheStrategy = CompareWithLocal(head);
    co_await ApplyStrategy();
}

// This request takes over the cached result, good or bad. If the file fails too, its handlers hear
// the cache's error and not the server's.
Routine WebAssetRequest::CompleteFromCache(WebAssetRequest& cache) {
    WebResponse cached;
    co_await cache.Fetch(cached);
    CompleteRequest(cached);
    cache.CompleteRequest(cached);
}

CachingStrategy WebAssetRequest::CompareWithLocal(const WebResponse& head) const {
    const std::optional<Platform::DateTime> modified = head.LastModified();
    // With a file written at 10:00, a server date of 10:05 is stale and gives RemoteFirst, while
    // 10:00 or 09:55 gives LocalFirst. No date, or a file that vanished during the HEAD request,
    // also gives LocalFirst, which downloads on a miss.
    const bool isStale = modified && Files::Exists(*cachePath) && Files::LastWriteTime(*cachePath) < *modified;
    return isStale ? CachingStrategy::RemoteFirst : CachingStrategy::LocalFirst;
}

void WebAssetRequest::SaveToCache(const WebResponse& response) {
    if (!cachePath)
        return;
    if (Platform::IsBlank(std::filesystem::path(*cachePath).parent_path().native()))
        return Platform::Log::Error("WebAssetLoader.SaveToCache Error: Caching path directory is null or empty!");
    // The URL path "/" names the data folder itself, and the write would begin with a temporary file beside it.
    if (Files::FolderExists(*cachePath))
        return Platform::Log::Error("WebAssetLoader.SaveToCache Error: " + *cachePath + " is a folder");
    try {
        URLManager::BytesToFile(Platform::AsBytes(response.body), *cachePath);
    } catch (const Platform::FileError& error) {
        Platform::Log::Error(std::string("WebAssetLoader.SaveToCache Error: ") + error.what());
    }
}

std::shared_ptr<WebAssetRequest> WebAssetRequest::RequestFromCache() {
    DebugLog::LogFormat("WebAssetRequest.RequestFromCache #{0} ({1} : \"{2}\") cachePath: \"{3}\"", id, message.method,
                        url, *cachePath);
    if (cachePath->empty())
        throw std::invalid_argument("A request with caching needs a cache path (url)");
    // The file's absolute path takes the place of the URL, so a cached copy goes through the same
    // Fetch and Decode as a download.
    const auto cache = std::make_shared<WebAssetRequest>(std::filesystem::absolute(*cachePath), message.method);
    cache->AssetType(contentType).MaxImageSide(maxImageSide).AllowLocalFile();
    cache->requestFromCache = true;
    return cache;
}

std::shared_ptr<WebAssetRequest> WebAssetRequest::RequestFromRemote(HttpMethod requestMethod) {
    DebugLog::LogFormat("WebAssetRequest.RequestFromRemote #{0} ({1} : \"{2}\") cachePath: \"{3}\"", id, requestMethod,
                        url, *cachePath);
    const auto remote = std::make_shared<WebAssetRequest>(url, requestMethod);
    // BuildMessage turns every type but Default into a GET, so a HEAD request must be Default to
    // go out as one.
    remote->AssetType(requestMethod == HttpMethod::Head ? WebAssetContentType::Default : contentType)
        .MaxImageSide(maxImageSide)
        .AllowLocalFile(message.allowLocalFile);
    return remote;
}

} // namespace Utility::Network
