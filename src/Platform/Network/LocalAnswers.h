#pragma once

#include "Platform/Network/HttpResponse.h"

#include <filesystem>
#include <optional>

namespace Platform {

/// Whether the URI is of the reserved host that the Application's site folder stands in for.
bool IsPackaged(const Uri& uri);
/// The file of the site folder that a packaged URI names; none if there is none, or the path leads elsewhere.
std::optional<std::filesystem::path> PackagedFile(const Uri& uri);

/// Whether the request is for a server. All others are answered by AnswerLocally().
inline bool NeedsServer(const HttpRequest& request) {
    return request.uri.IsWeb() && !IsPackaged(request.uri);
}

/// Answers for the packaged host and for files, and refuses every other scheme.
HttpResponse AnswerLocally(const HttpRequest& request, std::size_t maxBytes);

} // namespace Platform
