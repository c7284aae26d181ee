/*
 * Configures a request and launches it. The chainable steps store their values in the message or
 * in the cache and asset settings, and return the request itself. Most ask Accepts() first: on an
 * active request the step changes nothing, the refusal is logged, and the chain goes on. Run()
 * then hands the routine to the loader.
 */
#include "Foundation/Utility/Network/WebAssetRequest.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"

namespace Utility::Network {

// The parameter is copied and not moved, because the later members still read it. A URL that
// cannot be parsed throws before an id is taken.
WebAssetRequest::WebAssetRequest(std::string url, HttpMethod method)
    : url(url), message{.uri = Platform::Uri(url), .method = method}, key{url, method}, id(WebAssetLoader::NextId()) {}

// Parsing comes first, so a bad URL throws and leaves the old one in place. The key is not
// touched, so Forget() still finds the table entry.
void WebAssetRequest::SetURL(std::string value) {
    message.uri = Platform::Uri(value);
    url = std::move(value);
}

bool WebAssetRequest::Accepts(std::string_view refusal) const {
    if (active)
        Logs::DebugLog::LogError(refusal);
    return !active;
}

WebAssetRequest& WebAssetRequest::AssetType(WebAssetContentType assetContentType) {
    if (Accepts("WebAssetRequest.ContentType non-critical error: can't change asset type for sent request."))
        contentType = assetContentType;
    return *this;
}

WebAssetRequest& WebAssetRequest::MaxImageSide(int pixels) {
    if (Accepts("WebAssetRequest.MaxImageSide non-critical error: can't change the image size of sent request."))
        maxImageSide = pixels;
    return *this;
}

WebAssetRequest& WebAssetRequest::Caching(CachingStrategy strategy, CachePathProvider cachePathProvider) {
    if (!Accepts("WebAssetRequest.Caching non-critical error: can't caching strategy for sent request."))
        return *this;
    cacheStrategy = strategy;
    cachePathGenerator = std::move(cachePathProvider);
    // The path is worked out from the URL of this moment, and SetURL() does not renew it. For any
    // strategy but None the provider must be callable, since an empty std::function throws here.
    if (strategy != CachingStrategy::None)
        cachePath = cachePathGenerator(URL());
    return *this;
}

// The key keeps the first method: after Get(url).SetMethod(HttpMethod::Put), a pending request is
// still the one that Get(url) returns.
WebAssetRequest& WebAssetRequest::SetMethod(HttpMethod type) {
    if (Accepts("WebAssetRequest.SetMethod non-critical error: can't change method of sent request."))
        message.method = type;
    return *this;
}

// Adds an entry without looking for an earlier one, so setting the same name twice leaves two.
WebAssetRequest& WebAssetRequest::SetHeader(std::string name, std::string value) {
    if (Accepts("WebAssetRequest.SetHeader non-critical error: can't change headers of sent request."))
        message.headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebAssetRequest& WebAssetRequest::Timeout(int seconds) {
    // The comparison comes first, so repeating the present value on an active request logs
    // nothing.
    if (seconds != message.timeoutSeconds &&
        Accepts("WebAssetRequest.Timeout non-critical error: can't change timeout for sent request."))
        message.timeoutSeconds = seconds;
    return *this;
}

WebAssetRequest& WebAssetRequest::Version(std::uint32_t bundleVersion, std::uint32_t bundleCRC) {
    if (Accepts("WebAssetRequest.Version non-critical error: can't set asset bundle crc & version for sent request.")) {
        version = bundleVersion;
        crc = bundleCRC;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::AudioClipType(Platform::AudioType type) {
    if (Accepts("WebAssetRequest.AudioClipType non-critical error: can't change audio clip type for sent request."))
        audioType = type;
    return *this;
}

WebAssetRequest& WebAssetRequest::Body(std::string_view data) {
    if (Accepts("WebAssetRequest.Body non-critical error: can't change body of sent request.")) {
        message.body = data;
        // Form sections from an earlier call would otherwise stay in the message beside the text.
        message.form.clear();
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Body(std::vector<Platform::FormSection> data) {
    if (Accepts("WebAssetRequest.Body non-critical error: can't change body of sent request."))
        message.form = std::move(data);
    return *this;
}

WebAssetRequest& WebAssetRequest::AllowLocalFile(bool allow) {
    message.allowLocalFile = allow;
    return *this;
}

// A handler that comes during the transfer is called but not stored, so a later run does not call
// it.
WebAssetRequest& WebAssetRequest::OnStart(Platform::Callback<> beforeStart) {
    if (active)
        beforeStart();
    else
        ActionOnStart.Add(std::move(beforeStart));
    return *this;
}

// Without a loader nothing is started, and the caller gets an empty handle.
Platform::RoutineHandle WebAssetRequest::Run() {
    const Platform::Handle<WebAssetLoader> loader = WebAssetLoader::Instance();
    return loader ? loader->StartRoutine(Start()) : Platform::RoutineHandle();
}

} // namespace Utility::Network
