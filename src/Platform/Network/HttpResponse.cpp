/*
 * Builds responses whose outcome is known at once, and reads text and headers out of finished
 * ones. LastModified() and SetLastModified() share one date format and zone, so that the one can
 * read what the other wrote.
 */
#include "Platform/Network/HttpResponse.h"

#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Bytes.h"

namespace Platform {

namespace {
constexpr std::string_view HTTP_DATE = "ddd, dd MMM yyyy HH:mm:ss";
constexpr std::string_view HTTP_ZONE = " GMT";
} // namespace

HttpResponse HttpResponse::Failure(std::string error) {
    return {.result = HttpResult::ConnectionError, .error = std::move(error)};
}

HttpResponse HttpResponse::WithStatus(int status, std::string body) {
    // A redirect or a 304 counts as a success here and leaves `error` empty; 404 gives "HTTP
    // status 404".
    const bool refused = status >= 400;
    return {.result = refused ? HttpResult::ProtocolError : HttpResult::Succeeded,
            .status = status,
            .error = refused ? "HTTP status " + std::to_string(status) : "",
            .body = std::move(body)};
}

std::string HttpResponse::Text() const {
    return std::string(WithoutByteOrderMark(body));
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name))
            return value;
    return std::nullopt;
}

std::optional<DateTime> HttpResponse::LastModified() const {
    std::optional<std::string> text = Header("Last-Modified");
    // The zone is checked and cut off by hand, since the format covers only the date and time. A
    // date with another ending gives none.
    if (!text || !text->ends_with(HTTP_ZONE))
        return std::nullopt;
    text->resize(text->size() - HTTP_ZONE.size());
    return DateTime::Parse(*text, HTTP_DATE);
}

void HttpResponse::SetLastModified(DateTime utc) {
    headers.emplace_back("Last-Modified", utc.ToString(HTTP_DATE) + std::string(HTTP_ZONE));
}

} // namespace Platform
