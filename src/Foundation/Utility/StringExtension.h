#pragma once

#include "Platform/Network/Uri.h"

#include <string>
#include <string_view>

namespace Utility::StringExtension {

/// A relative URL is resolved against a placeholder site.
Platform::Uri AsUri(std::string_view url);
/// Upper-cases the first character that is not white space.
std::string CapitalizeFirst(std::string_view text);
std::string GetFilenameFromUrl(std::string_view url, bool stripExtension);
std::string GetRelativePathTo(std::string_view path, std::string_view relativeTo);
/// Creates the missing folders and replaces the file atomically. Throws FileError.
void WriteToFile(std::string_view text, const std::string& path);

} // namespace Utility::StringExtension
