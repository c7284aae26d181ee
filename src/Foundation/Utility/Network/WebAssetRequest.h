#pragma once

#include "Foundation/Utility/Network/WebResponse.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Routine.h"
#include "Platform/Storage/Bytes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Utility::Network {

using Platform::HttpMethod;

enum class CachingStrategy {
    None,
    LocalFirst,  ///< The cache file, which is never refreshed; failing that, a download.
    RemoteFirst, ///< A plain GET without the request's headers, body or time-out; failing that, the cache file.
    NewerFirst,  ///< One of the two, as the server's Last-Modified says.
};

/// What tells pending requests apart.
struct RequestKey {
    std::string url;
    HttpMethod method;

    auto operator<=>(const RequestKey&) const = default;
};

/// What to fetch, how to cache it and whom to tell. WebAssetLoader makes it; configure it, then Run() or await Start().
///
/// Until it completes, all who ask for the same URL and method get the same object, and their handlers pile up on it.
/// A reference is good for that long; shared_from_this() keeps it longer. After success or error comes OnCompleted().
class WebAssetRequest : public Platform::Tracked, public std::enable_shared_from_this<WebAssetRequest> {
public:
    /// Gives the cache file of a URL, or none to have it fetched without the cache.
    using CachePathProvider = std::function<std::optional<std::string>(std::string_view url)>;
    template <class T>
    using AssetCallback = Platform::Callback<const std::shared_ptr<T>&>;

    /// Throws UriFormatError unless the URL is absolute.
    WebAssetRequest(std::string url, HttpMethod method);

    /// True while its own transfer runs and completes.
    [[nodiscard]] bool Active() const { return active; }
    [[nodiscard]] std::string URL() const { return message.uri.ToString(); }
    void SetURL(std::string value);
    [[nodiscard]] CachingStrategy CacheStrategy() const { return cacheStrategy; }
    [[nodiscard]] const CachePathProvider& CachePathGenerator() const { return cachePathGenerator; }

    // An active request refuses these steps, and logs that.

    WebAssetRequest& AssetType(WebAssetContentType assetContentType);
    /// Bundles ignore it: the platform has a cache of its own for them.
    WebAssetRequest& Caching(CachingStrategy strategy, CachePathProvider cachePathProvider);
    WebAssetRequest& SetMethod(HttpMethod type);
    WebAssetRequest& SetHeader(std::string name, std::string value);
    WebAssetRequest& Timeout(int seconds);
    /// The bundle cache keeps each version of a URL apart.
    WebAssetRequest& Version(std::uint32_t bundleVersion, std::uint32_t bundleCRC);
    WebAssetRequest& AudioClipType(Platform::AudioType type);
    /// For a texture: the longest side that the picture is given, in pixels. Some small multiple of the size at which
    /// it is shown; a larger one is scaled down while it is decoded, or refused as damaged.
    WebAssetRequest& MaxImageSide(int pixels);
    WebAssetRequest& Body(std::string_view data);
    WebAssetRequest& Body(Platform::ByteView data) { return Body(Platform::AsText(data)); }
    WebAssetRequest& Body(std::vector<Platform::FormSection> data);

    /// Lets the URL be a file URL or a rooted path, which otherwise fails like a dead server. For built-in files and
    /// the addresses in the built-in settings; never for a URL that a server named.
    WebAssetRequest& AllowLocalFile(bool allow = true);

    /// On an active request the handler is called at once.
    WebAssetRequest& OnStart(Platform::Callback<> beforeStart);
    WebAssetRequest& OnDownloadingProgress(Platform::Callback<float> handler) {
        return Add(ActionOnDownloadingProgress, handler);
    }
    WebAssetRequest& OnSuccess(Platform::Callback<const WebResponse&> handler) { return Add(ActionOnSuccess, handler); }
    WebAssetRequest& OnBytesReceived(Platform::Callback<Platform::ByteView> handler) {
        return Add(ActionOnBytesReceived, handler);
    }
    WebAssetRequest& OnTextReceived(Platform::Callback<const std::string&> handler) {
        return Add(ActionOnTextReceived, handler);
    }
    WebAssetRequest& OnTextureReceived(AssetCallback<Platform::GpuTexture> handler) {
        return Add(ActionOnTextureReceived, handler);
    }
    /// A damaged bundle is a success that brings null.
    WebAssetRequest& OnAssetBundleReceived(AssetCallback<Platform::Bundle> handler) {
        return Add(ActionOnAssetBundleReceived, handler);
    }
    WebAssetRequest& OnAudioClipReceived(AssetCallback<Platform::AudioClip> handler) {
        return Add(ActionOnAudioClipReceived, handler);
    }
    WebAssetRequest& OnError(Platform::Callback<const WebResponse&> handler) {
        return Add(ActionOnRequestError, handler);
    }
    WebAssetRequest& OnCompleted(Platform::Callback<> handler) { return Add(ActionOnCompleted, handler); }

    /// The routine of one run, fallbacks included. It keeps the request alive.
    Platform::Routine Start() { return Execute(shared_from_this()); }
    /// Hands Start() to the loader, which outlives scenes.
    Platform::RoutineHandle Run();

private:
    friend class WebAssetLoader;

    template <class... Args>
    WebAssetRequest& Add(Platform::Event<Args...>& event, const Platform::Callback<Args...>& handler) {
        event.Add(handler);
        return *this;
    }

    [[nodiscard]] bool Accepts(std::string_view refusal) const;

    static Platform::Routine Execute(std::shared_ptr<WebAssetRequest> self);
    Platform::Routine ApplyStrategy();
    Platform::Routine LoadLocalFirst();
    Platform::Routine LoadRemoteFirst();
    Platform::Routine LoadNewerFirst();
    Platform::Routine CompleteFromCache(WebAssetRequest& cache);
    [[nodiscard]] CachingStrategy CompareWithLocal(const WebResponse& head) const;
    void SaveToCache(const WebResponse& response);

    // The requests that a strategy makes for itself; the loader does not know them.
    std::shared_ptr<WebAssetRequest> RequestFromCache();
    std::shared_ptr<WebAssetRequest> RequestFromRemote(HttpMethod requestMethod);

    Platform::Routine DownloadImplementation();
    Platform::Routine ExecuteRequest();
    /// One transfer, with progress reports but no completion.
    Platform::Routine Fetch(WebResponse& response);
    Platform::Routine FetchBundle(WebResponse& response);
    [[nodiscard]] Platform::HttpRequest BuildMessage() const;
    [[nodiscard]] bool Failed(const WebResponse& response) const;
    void CompleteRequest(const WebResponse& response);
    void RaiseSuccessEvents(const WebResponse& response);
    void RaiseOnCompleted();

    std::string url; ///< As it was given.
    Platform::HttpRequest message;
    RequestKey key; ///< In the loader's table, whatever URL and method have become since.
    std::uint32_t id;
    WebAssetContentType contentType = WebAssetContentType::Default;
    Platform::AudioType audioType = Platform::AudioType::Unknown;
    int maxImageSide = Platform::MAX_IMAGE_SIDE;
    std::uint32_t version = 0;
    std::uint32_t crc = 0;

    CachingStrategy cacheStrategy = CachingStrategy::None;
    CachePathProvider cachePathGenerator;
    std::optional<std::string> cachePath;
    bool requestFromCache = false;

    bool active = false;
    int runs = 0;           ///< Under way now.
    int completedSends = 0; ///< Tells a run that waited whether the send was completed or abandoned.

    Platform::Event<> ActionOnStart;
    Platform::Event<float> ActionOnDownloadingProgress;
    Platform::Event<const WebResponse&> ActionOnSuccess;
    Platform::Event<Platform::ByteView> ActionOnBytesReceived;
    Platform::Event<const std::string&> ActionOnTextReceived;
    Platform::Event<const std::shared_ptr<Platform::GpuTexture>&> ActionOnTextureReceived;
    Platform::Event<const std::shared_ptr<Platform::Bundle>&> ActionOnAssetBundleReceived;
    Platform::Event<const std::shared_ptr<Platform::AudioClip>&> ActionOnAudioClipReceived;
    Platform::Event<const WebResponse&> ActionOnRequestError;
    Platform::Event<> ActionOnCompleted;
};

} // namespace Utility::Network
