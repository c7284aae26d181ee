#pragma once

#include "Core/Content/Resource/AssetBundleReference.h"
#include "Core/Content/Resource/BundlePathResolver.h"
#include "Core/Content/Resource/Cancellation.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Runtime/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Content::Resource {

/// Gets null if the asset could not be had.
template <class T>
using AssetCallback = Platform::Callback<const std::shared_ptr<T>&>;

/// Loads assets out of bundles. A bundle is fetched once however many ask, and unloaded when its last user has
/// released what it took. An owner id is the InstanceId() of the node or component that asks.
///
/// A callback runs at once if the bundle is loaded or cannot be asked for, and otherwise in a later frame. It does not
/// run, and no hold is taken, once the load is cancelled or the callback's receiver is gone.
class VeshResourceLoader : public Utility::AbstractSingleton<VeshResourceLoader>,
                           public Platform::Tracked,
                           Utility::Logs::LogsEnabledAttribute<true> {
public:
    template <class T>
    static void LoadAsync(int ownerId, const ResourceLocation& location, BundlePathResolverMethod resolver,
                          AssetCallback<T> callback) {
        LoadAsync<T>(ownerId, location, resolver, {}, std::move(callback));
    }

    template <class T>
    static void LoadAsync(int ownerId, const ResourceLocation& location, BundlePathResolverMethod resolver,
                          const CancellationToken& cancellation, AssetCallback<T> callback) {
        LoadAsync<T>(resolver(location.BundleName), ownerId, location, cancellation, std::move(callback));
    }

    template <class T>
    static void LoadAsync(const std::string& url, int ownerId, const ResourceLocation& location,
                          const CancellationToken& cancellation, AssetCallback<T> callback) {
        Instance().Load({url, ownerId, location, cancellation.LinkedTo(callback),
                         [name = location.ResourceName, callback](Platform::Bundle* bundle) {
                             callback(bundle ? bundle->Load<T>(name) : nullptr);
                         }});
    }

    /// Release every load that reached its bundle, even if the asset was not in it.
    static void UnloadResource(int ownerId, const ResourceLocation& location);
    [[nodiscard]] static bool IsResourceUsed(int ownerId, const ResourceLocation& location);

    /// Whoever shares an asset keeps it. Downloads in progress go on.
    static void UnloadBundle(const std::string& url, bool unloadBundleAssets);
    static void UnloadAllBundles(bool unloadBundleAssets);

    /// From 0 to 1; none unless the bundle is on its way.
    static std::optional<float> GetProgressDownloading(const std::string& url);

private:
    struct AssetRequest {
        std::string url;
        int ownerId = 0;
        ResourceLocation location;
        CancellationToken cancellation;
        std::function<void(Platform::Bundle*)> deliver;
    };

    struct AssetBundleLoaderTask {
        float Progress = 0;
        bool finished = false; ///< Its waiters are being served, so it is too late to join.
        Platform::Event<> OnLoadComplete;
    };

    void Load(const AssetRequest& request);
    void Download(const std::string& url, bool mayBeLocal);
    void OnBundleReceived(const std::string& url, const std::shared_ptr<Platform::Bundle>& bundle);
    void FinishDownload(const std::string& url);
    void OnBundleLoaded(const AssetRequest& request);

    std::map<std::string, AssetBundleReference> loadedBundles;
    std::map<std::string, std::shared_ptr<AssetBundleLoaderTask>> bundleLoadQueue;
};

} // namespace Content::Resource
