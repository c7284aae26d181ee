#pragma once

#include "Platform/Network/HttpResponse.h"

#include <optional>
#include <string_view>

namespace Utility::Network {

/// Asks whether a file is on a server, and blocks until it knows.
class QuickHttpRequest {
public:
    /// Sends a HEAD request. Throws std::runtime_error if no answer comes in time, or its status is an error.
    QuickHttpRequest(std::string_view fileUrl, int timeoutMilliseconds);

    [[nodiscard]] bool Successfull() const { return httpWebResponse && httpWebResponse->status == 200; }
    [[nodiscard]] const std::optional<Platform::HttpResponse>& Response() const { return httpWebResponse; }
    void Dispose() { httpWebResponse.reset(); }

private:
    std::optional<Platform::HttpResponse> httpWebResponse;
};

} // namespace Utility::Network
