// How a WebAssetRequest is sent and completed.

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Network/HttpTransfer.h"
#include "Platform/Network/LocalAnswers.h"
#include "Platform/Runtime/ScopeExit.h"

namespace Utility::Network {

using Logs::DebugLog;
using Platform::Routine;

Routine WebAssetRequest::Execute(std::shared_ptr<WebAssetRequest> self) {
    ++self->runs;
    // A request that is stopped, or throws, must not be handed to the next caller.
    const Platform::ScopeExit leave([&request = *self] {
        if (--request.runs == 0)
            WebAssetLoader::Forget(request);
    });
    co_await self->ApplyStrategy();
}

Routine WebAssetRequest::DownloadImplementation() {
    const int sendsBefore = completedSends;
    co_await Platform::Until([this] { return !active; });
    // Unless another run's send has served this one too.
    if (completedSends == sendsBefore)
        co_await ExecuteRequest();
}

Routine WebAssetRequest::ExecuteRequest() {
    active = true;
    const Platform::ScopeExit deactivate([this] { active = false; });
    ActionOnStart.Raise();

    WebResponse response;
    if (contentType == WebAssetContentType::AssetBundle)
        co_await FetchBundle(response);
    else
        co_await Fetch(response);
    ActionOnDownloadingProgress.Raise(1);
    CompleteRequest(response);
    ++completedSends;
}

Routine WebAssetRequest::Fetch(WebResponse& response) {
    Platform::HttpTransfer transfer(BuildMessage());
    float lastProgress = -1;
    while (!transfer.IsDone()) {
        if (const float progress = transfer.Progress(); std::exchange(lastProgress, progress) != progress)
            ActionOnDownloadingProgress.Raise(progress);
        co_await Platform::NextFrame();
    }
    response = {transfer.TakeResponse()};
    response.Decode(contentType, audioType, maxImageSide);
}

Routine WebAssetRequest::FetchBundle(WebResponse& response) {
    // A bundle that is on this machine already needs no second copy.
    const bool isCached = Platform::IsRemote(message.uri);
    const std::string cacheKey = version || crc ? Platform::Format("{0} {1} {2}", URL(), version, crc) : URL();
    if (isCached) {
        // As for every other request, the caller returns before any handler hears of a result.
        co_await Platform::NextFrame();
        if (auto bundle = Platform::BundleCache::Current().Load(cacheKey)) {
            response = {Platform::HttpResponse::WithStatus(200)};
            response.bundle = std::move(bundle);
            co_return;
        }
    }

    co_await Fetch(response);
    if (isCached && response.bundle)
        Platform::BundleCache::Current().Store(cacheKey, Platform::AsBytes(response.body));
}

Platform::HttpRequest WebAssetRequest::BuildMessage() const {
    if (contentType < WebAssetContentType::Default || contentType > WebAssetContentType::Texture)
        throw std::out_of_range("Unknown content type");
    Platform::HttpRequest built = message;
    if (contentType != WebAssetContentType::Default)
        built.method = HttpMethod::Get;
    if (built.method < HttpMethod::Get || built.method > HttpMethod::Put)
        throw std::out_of_range("Unknown HTTP method");
    // A text body is posted as a form.
    if (built.method == HttpMethod::Post)
        built.body = Platform::Uri::Escape(built.body);
    return built;
}

bool WebAssetRequest::Failed(const WebResponse& response) const {
    // The bundle loader relies on hearing of a damaged bundle as a bundle that is null.
    return contentType == WebAssetContentType::AssetBundle ? TilvoWebRequestExtension::HasNetworkError(response)
                                                           : TilvoWebRequestExtension::HasError(response);
}

void WebAssetRequest::CompleteRequest(const WebResponse& response) {
    if (!Failed(response)) {
        DebugLog::LogFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) completed {2} bytes received", id, url,
                            response.body.size());
        RaiseSuccessEvents(response);
    } else {
        if (requestFromCache)
            DebugLog::LogWarningFormat("WebAssetRequest.CompleteRequest #{0} ({1}) cache @\"{2}\" error: {3}", id,
                                       URL(), url, response.error);
        else
            DebugLog::LogErrorFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) error: \"{2}\"", id, url,
                                     response.error);
        ActionOnRequestError.Raise(response);
    }
    RaiseOnCompleted();
}

void WebAssetRequest::RaiseSuccessEvents(const WebResponse& response) {
    ActionOnSuccess.Raise(response);
    if (message.method == HttpMethod::Head)
        return;
    if (contentType != WebAssetContentType::AssetBundle)
        ActionOnBytesReceived.Raise(Platform::AsBytes(response.body));

    if (contentType == WebAssetContentType::Default && !ActionOnTextReceived.Empty())
        ActionOnTextReceived.Raise(response.Text());
    // A caller that joined a cached request late may have changed the type after the response was decoded.
    if (response.texture)
        ActionOnTextureReceived.Raise(response.texture);
    if (contentType == WebAssetContentType::AssetBundle)
        ActionOnAssetBundleReceived.Raise(response.bundle);
    if (response.audioClip)
        ActionOnAudioClipReceived.Raise(response.audioClip);
}

void WebAssetRequest::RaiseOnCompleted() {
    WebAssetLoader::Forget(*this);
    ActionOnCompleted.Raise();
}

} // namespace Utility::Network
