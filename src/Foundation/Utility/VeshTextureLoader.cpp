/*
 * Shares each downloaded picture among those who ask for its URL. The first Load() of a URL puts
 * an entry into one global map and starts the request; later calls join that entry and are called
 * back at once if the texture is there. The answer arrives in OnArrived() or OnFailed(), which
 * look the entry up again by URL, as it may have been unloaded meanwhile. Unloading takes an owner
 * off the entry and drops it with the last one.
 */
#include "Foundation/Utility/VeshTextureLoader.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Logs/PerformanceLogger.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/ResourceOwner.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/GpuTexture.h"

#include <map>

namespace Utility {

using Logs::DebugLog;

namespace {

class SharedTextures : public Platform::Tracked {
public:
    static SharedTextures& Current() { return Platform::Global<SharedTextures>(); }

    void Request(const std::string& url, bool cacheFirst, int maxImageSide) {
        using namespace Network;
        try {
            WebAssetLoader::Get(url)
                .AssetType(WebAssetContentType::Texture)
                .MaxImageSide(maxImageSide)
                .Caching(cacheFirst ? CachingStrategy::LocalFirst : CachingStrategy::RemoteFirst,
                         URLManager::GetCacheLocationFromUrl)
                .OnTextureReceived({this, [this, url](const auto& texture) { OnArrived(url, texture); }})
                .OnError({this, [this, url](const WebResponse& response) { OnFailed(url, response.error); }})
                .Run();
        } catch (const std::invalid_argument& unusableUrl) {
            // An unusable URL is reported the same way as a failed download, here before Load()
            // has returned.
            OnFailed(url, unusableUrl.what());
        }
    }

    void Unload(const std::string& url, int ownerId, bool force) {
        const auto entry = textures.find(url);
        if (entry == textures.end())
            return DebugLog::LogWarning("Cannot unload unknown texture " + url);
        // An id that is not an owner changes nothing here.
        entry->second.RemoveOwner(ownerId);
        DebugLog::LogFormat("VeshTextureLoader Unloaded: {0} id={1} force={2} owners={3}", url, ownerId, force,
                            entry->second.Count());
        // The url may refer to the key of this very entry, as it does when UnloadAllTexture()
        // calls, so it must not be read after the erase.
        if (force || entry->second.IsEmpty())
            textures.erase(entry);
    }

    std::map<std::string, ResourceOwner<Platform::GpuTexture>> textures;

private:
    void OnArrived(const std::string& url, const std::shared_ptr<Platform::GpuTexture>& texture) {
        texture->SetName("VeshTextureLoader " + url);
        const auto entry = textures.find(url);
        if (entry == textures.end())
            return DebugLog::LogWarning("VeshTextureLoader Already Unlodaed: " + url);
        ResourceOwner<Platform::GpuTexture>& holder = entry->second;
        // The texture already held needs no replacing, and raising the event again would call the
        // receivers without any change.
        if (holder.Resource() == texture)
            return DebugLog::LogWarning("Try destroy used Resource, skiped");
        DebugLog::Log(
            (holder.IsLoaded() ? "VeshTextureLoader Replace Loaded Texture: " : "VeshTextureLoader Loaded: ") + url);
        // This stays the last use of the holder, because a receiver that unloads the URL can erase
        // it from the map.
        holder.ReplaceResource(texture);
    }

    void OnFailed(const std::string& url, const std::string& error) {
        DebugLog::LogWarning("WWW download error " + error + " @ " + url);
        // The entry stays, still marked as not loaded, so a later Load() joins it instead of
        // starting a request.
        if (const auto entry = textures.find(url); entry != textures.end())
            entry->second.OnLoadFailed();
    }
};

} // namespace

void VeshTextureLoader::Load(const std::string& url, int ownerId, OnLoaded onCompleted, Platform::Callback<> onError,
                             bool cacheFirst, int maxImageSide) {
    const auto sample = Logs::PerformanceLogger::Sample("VeshTextureLoader.Load");
    SharedTextures& shared = SharedTextures::Current();
    // The entry must exist before the request starts, because the answer is matched to it by URL.
    // The callbacks are passed as copies, since they are needed again below if the URL is already
    // known.
    const auto [entry, isNew] = shared.textures.try_emplace(url, ownerId, onCompleted, onError);
    if (isNew) {
        DebugLog::Log("VeshTextureLoader New Requeste: " + url);
        return shared.Request(url, cacheFirst, maxImageSide);
    }

    // For an id that already owns the entry this adds nothing, so its first callbacks stay in
    // force. A new owner's callback is kept even if the texture is loaded, because a later arrival
    // may replace it.
    entry->second.AddOwner(ownerId, onCompleted, onError);
    if (!entry->second.IsLoaded())
        return DebugLog::Log("VeshTextureLoader Already Requested: " + url);
    DebugLog::Log("VeshTextureLoader Already Loaded: " + url);
    // A copy, since the callback may unload it.
    const std::shared_ptr<Platform::GpuTexture> texture = entry->second.Resource();
    onCompleted(texture);
}

void VeshTextureLoader::Load(const std::string& url, int ownerId, OnLoaded onCompleted, bool cacheFirst,
                             int maxImageSide) {
    Load(url, ownerId, std::move(onCompleted), nullptr, cacheFirst, maxImageSide);
}

void VeshTextureLoader::Load(const std::string& url, OnLoaded onCompleted, bool cacheFirst, int maxImageSide) {
    Load(url, 0, std::move(onCompleted), nullptr, cacheFirst, maxImageSide);
}

void VeshTextureLoader::UnloadTexture(const std::string& url, int ownerId) {
    SharedTextures::Current().Unload(url, ownerId, false);
}

void VeshTextureLoader::UnloadAllTexture() {
    SharedTextures& shared = SharedTextures::Current();
    // Forced, so that each call erases its entry whatever owners remain and the loop ends. The
    // first entry is fetched afresh each time, as the previous one is gone.
    while (!shared.textures.empty())
        shared.Unload(shared.textures.begin()->first, 0, true);
}

} // namespace Utility
