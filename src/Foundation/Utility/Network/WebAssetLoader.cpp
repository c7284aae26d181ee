/*
 * Keeps the table of pending requests, so that all who ask for the same URL text and method share
 * one object. Request() adds to the table and Forget() takes out of it, while NextId() numbers
 * each request as it is constructed.
 */
#include "Foundation/Utility/Network/WebAssetLoader.h"

#include <map>

namespace Utility::Network {

namespace {

struct PendingRequests {
    std::map<RequestKey, std::shared_ptr<WebAssetRequest>> taskList;
    std::uint32_t ids = 0;
};

} // namespace

WebAssetRequest& WebAssetLoader::Request(const std::string& url, HttpMethod method) {
    if (Platform::IsBlank(url))
        throw std::invalid_argument("WebAssetLoader new request error: url parameter shouldn't be empty (url)");
    auto& taskList = Platform::Global<PendingRequests>().taskList;
    const RequestKey key{url, method};
    // A GET and a HEAD of one URL are two entries. The request is constructed before it is
    // inserted, so a URL that makes the constructor throw leaves no entry.
    if (!taskList.contains(key))
        taskList.emplace(key, std::make_shared<WebAssetRequest>(url, method));
    return *taskList.at(key);
}

std::uint32_t WebAssetLoader::NextId() {
    return Platform::Global<PendingRequests>().ids++;
}

void WebAssetLoader::Forget(const WebAssetRequest& request) {
    auto* pending = Platform::ExistingGlobal<PendingRequests>();
    if (!pending)
        return;
    // A newer request may have taken its place.
    const auto entry = pending->taskList.find(request.key);
    if (entry != pending->taskList.end() && entry->second.get() == &request)
        pending->taskList.erase(entry);
}

} // namespace Utility::Network
