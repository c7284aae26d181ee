#pragma once

#include "Foundation/Utility/Network/WebAssetRequest.h"
#include "Platform/Runtime/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ApplicationSupport {

/// A text that start-up fetches. Whatever goes wrong with it is logged, and start-up goes on.
struct Document {
    std::string url;
    /// Only for an address from the built-in settings or from a local file; never for one that a server named.
    bool mayBeLocal = false;
    Utility::Network::CachingStrategy caching = Utility::Network::CachingStrategy::RemoteFirst;
    /// Takes the error as {0}. If it is empty, the web loader's own line is all that is logged.
    std::string_view errorFormat;
    /// Returns whether the text parsed. One that did not does not stay in the cache: the last good copy is read and
    /// kept instead, and a LocalFirst document is downloaded again at the next update.
    std::function<bool(const std::string& text)> read;
    /// Optional; is told why the request failed.
    std::function<void(std::string_view error)> failed;
    /// Optional; runs once, whatever became of the request.
    std::function<void()> completed;
};

Platform::Routine FetchDocument(const Document& document);
Platform::Routine FetchDocuments(std::vector<Document> documents, std::uint32_t maxActive);

} // namespace ApplicationSupport
