/*
 * Fetches bundles by URL and hands out their assets, recording who uses what. Load serves a loaded
 * bundle at once, and otherwise queues the request on a task shared by those who ask for the same
 * URL. The bundle has to be in loadedBundles before FinishDownload wakes the waiters, since each
 * then goes through OnBundleLoaded, which looks it up and takes the hold. UnloadResource gives a
 * hold back and may drop the bundle with the last one. Both maps belong to the singleton and are
 * keyed by URL.
 */
#include "Core/Content/Resource/VeshResourceLoader.h"

#include "Core/ApplicationSupport/ContentStatus.h"
#include "Foundation/Utility/Logs/PerformanceLogger.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"

#include <algorithm>

namespace Content::Resource {

using namespace Platform;
using namespace Utility::Network;

namespace {

constexpr std::string_view BUNDLE_LOAD_ERROR = "\t\t\t Skip (error while loading: {1}) bundle: {0}";

} // namespace

void VeshResourceLoader::Load(const AssetRequest& request) {
    const std::string& url = request.url;
    const std::string& name = request.location.BundleName;
    if (!BundlePathResolver::IsSafeName(name)) {
        DebugLog::LogErrorFormat(BUNDLE_LOAD_ERROR, name, "the name leads out of the bundle folder");
        // This path bypasses OnBundleLoaded, so it checks for cancellation itself; no hold is
        // taken.
        if (!request.cancellation.IsCancellationRequested())
            request.deliver(nullptr);
        return;
    }
    if (loadedBundles.contains(url))
        return OnBundleLoaded(request);

    auto& task = bundleLoadQueue[url];
    // A finished task can still be in the map while its waiters are served; a request made then
    // starts a new task instead of joining.
    const bool isFirst = !task || task->finished;
    if (isFirst)
        task = std::make_shared<AssetBundleLoaderTask>();
    // Subscribe before calling Download, which finishes within the call if the URL is not
    // absolute.
    task->OnLoadComplete.Add(this, [this, request] { OnBundleLoaded(request); });
    if (isFirst)
        Download(url, url == BundlePathResolver::AsBuiltinContent(name) ||
                          ApplicationSupport::ContentStatus::Current().indexIsLocal);
}

void VeshResourceLoader::Download(const std::string& url, bool mayBeLocal) {
    // Until an index has been read there is no server, and the URL is only a name.
    if (!Uri::Parse(url)) {
        DebugLog::LogErrorFormat(BUNDLE_LOAD_ERROR, url, "the URL is not absolute");
        return FinishDownload(url);
    }

    WebAssetLoader::Get(url)
        .AssetType(WebAssetContentType::AssetBundle)
        .AllowLocalFile(mayBeLocal)
        .OnDownloadingProgress({this, [task = bundleLoadQueue.at(url)](float progress) { task->Progress = progress; }})
        .OnAssetBundleReceived({this, [this, url](const auto& bundle) { OnBundleReceived(url, bundle); }})
        .OnError({this, [url](const WebResponse& got) { DebugLog::LogErrorFormat(BUNDLE_LOAD_ERROR, url, got.error); }})
        .OnCompleted({this, [this, url] { FinishDownload(url); }})
        .Run();
}

// A URL that is already loaded keeps its reference and its recorded uses, since try_emplace does
// nothing then.
void VeshResourceLoader::OnBundleReceived(const std::string& url, const std::shared_ptr<Bundle>& bundle) {
    if (bundle)
        loadedBundles.try_emplace(url, bundle);
    else
        DebugLog::LogError("\t\t\t Skip, resource is NULL: " + url);
}

void VeshResourceLoader::FinishDownload(const std::string& url) {
    // The task stays queued meanwhile, so that a waiter who releases at once does not take the bundle from the next.
    const auto task = bundleLoadQueue.at(url);
    task->finished = true;
    task->OnLoadComplete.Raise();
    // A waiter may have asked for the URL again and put a new task here, which must stay.
    if (const auto queued = bundleLoadQueue.find(url); queued != bundleLoadQueue.end() && queued->second == task)
        bundleLoadQueue.erase(queued);
}

void VeshResourceLoader::OnBundleLoaded(const AssetRequest& request) {
    if (request.cancellation.IsCancellationRequested())
        return;

    const auto sample = Utility::Logs::PerformanceLogger::Sample("VeshResourceLoader.OnBundleLoaded");
    const auto loaded = loadedBundles.find(request.url);
    if (loaded == loadedBundles.end())
        return request.deliver(nullptr);
    // The hold is taken before delivery, so that a callback can release it at once.
    loaded->second.AddResource(AssetBundleReference::GetKey(request.ownerId, request.location));
    request.deliver(&loaded->second.Bundle());
}

void VeshResourceLoader::UnloadResource(int ownerId, const ResourceLocation& location) {
    // Owner 7 with resource "r" in bundle "b" gives "7_b/r". The key holds no URL, so the loaded
    // bundles are searched for it.
    const std::string key = AssetBundleReference::GetKey(ownerId, location);
    for (auto& [url, reference] : Instance().loadedBundles) {
        if (reference.IsResourceUsed(key)) {
            reference.RemoveResource(key);
            if (reference.IsEmpty() && !Instance().bundleLoadQueue.contains(url))
                UnloadBundle(url, true);
            // UnloadBundle removes the entry that the loop stands on, so the loop must not go on.
            return;
        }
    }
    Log::Warning("Resource for unloading not found=" + key);
}

bool VeshResourceLoader::IsResourceUsed(int ownerId, const ResourceLocation& location) {
    const std::string key = AssetBundleReference::GetKey(ownerId, location);
    return std::ranges::any_of(Instance().loadedBundles,
                               [&](const auto& loaded) { return loaded.second.IsResourceUsed(key); });
}

void VeshResourceLoader::UnloadBundle(const std::string& url, bool unloadBundleAssets) {
    // The url may refer to the key of this very entry; the extracted node keeps it alive for the
    // log line below.
    const auto unloaded = Instance().loadedBundles.extract(url);
    if (unloaded.empty())
        return;
    if (unloadBundleAssets)
        unloaded.mapped().Bundle().Unload();
    DebugLog::LogFormat("UNLOADED BUNDLE: {0}", url);
}

void VeshResourceLoader::UnloadAllBundles(bool unloadBundleAssets) {
    DebugLog::Log("UNLOAD BUNDLES");
    const auto& loaded = Instance().loadedBundles;
    while (!loaded.empty())
        UnloadBundle(loaded.begin()->first, unloadBundleAssets);
}

std::optional<float> VeshResourceLoader::GetProgressDownloading(const std::string& url) {
    const auto& queue = Instance().bundleLoadQueue;
    const auto task = queue.find(url);
    return task == queue.end() ? std::nullopt : std::optional(task->second->Progress);
}

} // namespace Content::Resource
