#pragma once

#include "Platform/Network/HttpResponse.h"
#include "Platform/Runtime/Lifetime.h"

#include <memory>

namespace Platform {

class CurlTransfer;

/// A request on its way, from its construction on. It is never done in the frame in which it began, and destroying
/// it aborts it.
///
///     HttpTransfer transfer({.uri = Uri(url), .method = HttpMethod::Put, .body = json});
///     co_await UntilDone(transfer);
class HttpTransfer : public Tracked {
public:
    explicit HttpTransfer(HttpRequest message);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() override;

    [[nodiscard]] bool IsDone() const { return response.result != HttpResult::InProgress; }
    /// The share of the reply that has arrived; 0 while its size is unknown.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] const HttpResponse& Response() const { return response; }
    HttpResponse TakeResponse() { return std::move(response); }

private:
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<CurlTransfer> remote;
};

} // namespace Platform
