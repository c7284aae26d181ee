#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Joins with one slash. An empty part is skipped and a rooted second part replaces the first. Fit for URLs too.
std::string JoinPath(std::string_view first, std::string_view second);

/// Whether the text names something directly inside a folder: not empty, "." or "..", and free of separators.
bool IsPlainSegment(std::string_view name);

/// The place that an untrusted relative path names in the folder; none if it is empty, rooted or has a ".." segment.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

} // namespace Platform
