#pragma once

#include "Platform/Storage/Bytes.h"
#include "Platform/Storage/Value.h"

#include <filesystem>
#include <string>

namespace ContentTool {

/// The address at which the game finds the site that is built with it.
inline constexpr std::string_view PACKAGED_SITE = "https://packaged.invalid/";

/// Where one build reads and writes.
struct Workspace {
    using Path = std::filesystem::path;

    Path source;
    Path out;
    /// Ends with a slash.
    std::string baseUrl{PACKAGED_SITE};

    /// A JSON file in which "${SITE}" stands for the base URL.
    [[nodiscard]] Platform::Value ReadDocument(const Path& file) const;

    /// These take a path below `out`, and leave a file alone that has this content already.
    void Write(const Path& file, Platform::ByteView content) const;
    /// On one line, with no line break after it: the settings reader takes "//" up to a line break for a comment.
    void WriteDocument(const Path& file, const Platform::Value& document) const;
};

} // namespace ContentTool
