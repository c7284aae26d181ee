#pragma once

#include "Platform/Network/HttpRequest.h"
#include "Platform/Runtime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class HttpResult {
    InProgress,
    Succeeded,
    ConnectionError,     ///< No complete answer came. A file that cannot be read counts too.
    ProtocolError,       ///< The status is 400 or more.
    DataProcessingError, ///< For whoever decodes the body: it is not what was asked for.
};

struct HttpResponse {
    /// A connection error.
    static HttpResponse Failure(std::string error);
    /// A success or a protocol error, as the status says.
    static HttpResponse WithStatus(int status, std::string body = {});

    [[nodiscard]] bool Succeeded() const { return result == HttpResult::Succeeded; }
    /// The body without a byte order mark.
    [[nodiscard]] std::string Text() const;
    /// The first header of that name, in any case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
    /// In UTC; none if the header is missing or malformed.
    [[nodiscard]] std::optional<DateTime> LastModified() const;
    void SetLastModified(DateTime utc);

    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string error;
    HttpHeaders headers; ///< Of the last answer, after redirects.
    std::string body;
};

} // namespace Platform
