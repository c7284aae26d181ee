#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// Copies a file into an album, a folder of the Application's pictures folder, and never over another picture.
/// Returns the path of the finished copy; a failure is logged and gives an empty path.
std::filesystem::path CopyToGallery(const std::filesystem::path& source, std::string_view album);

} // namespace Platform
