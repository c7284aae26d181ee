#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Foundation/Utility/Network/WebAssetRequest.h"
#include "Foundation/Utility/Network/WebAssetRequestBatch.h"

namespace Utility::Network {

/// Makes the requests for documents, pictures and bundles, and hosts their routines.
///
///     WebAssetLoader::Get(url)
///         .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
///         .OnTextReceived({this, &Carousel::LoadConfig})
///         .Run();
class WebAssetLoader : public AbstractVeshSingleton<WebAssetLoader> {
public:
    /// The pending request for that URL text and method, or a new one. A blank URL throws std::invalid_argument, and
    /// one that is not absolute UriFormatError, which is a kind of it.
    static WebAssetRequest& Request(const std::string& url, HttpMethod method);
    static WebAssetRequest& Request(const Platform::Uri& uri) { return Get(uri.ToString()); }
    static WebAssetRequest& Get(const std::string& url) { return Request(url, HttpMethod::Get); }
    static WebAssetRequest& Head(const std::string& url) { return Request(url, HttpMethod::Head); }

    /// The body is text, bytes or a list of form sections.
    template <class Data>
    static WebAssetRequest& Post(const std::string& url, const Data& body) {
        return Request(url, HttpMethod::Post).Body(body);
    }

    template <class Data>
    static WebAssetRequest& Put(const std::string& url, const Data& body) {
        return Request(url, HttpMethod::Put).Body(body);
    }

    static std::shared_ptr<WebAssetRequestBatch> Batch(std::uint32_t maxActive) {
        return std::make_shared<WebAssetRequestBatch>(maxActive);
    }

private:
    friend class WebAssetRequest;

    static std::uint32_t NextId();
    /// Takes the request out of the pending ones, if it is still there.
    static void Forget(const WebAssetRequest& request);
};

} // namespace Utility::Network
