#pragma once

#include "Platform/Network/HttpResponse.h"

#include <filesystem>
#include <optional>

namespace Platform {

/// Whether the URI is of the reserved host that the Application's site folder stands in for.
bool IsPackaged(const Uri& uri);
/// The file of the site folder that a packaged URI names; none if there is none, or the path leads elsewhere.
std::optional<std::filesystem::path> PackagedFile(const Uri& uri);

/// Whether the address is that of a server, reachable or not.
bool IsRemote(const Uri& uri);

/// Whether the request goes to a server; none does while a host or a test has declared the network unreachable.
/// All others are answered by AnswerLocally().
bool NeedsServer(const HttpRequest& request);

/// Answers for the packaged host and for files, and fails everything else.
HttpResponse AnswerLocally(const HttpRequest& request, std::size_t maxBytes);

} // namespace Platform
