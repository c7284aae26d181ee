#pragma once

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Utility::Serialization {

/// Records as JSON documents. Nothing is logged here: a file or resource that cannot be used throws
/// Platform::FileError, text that does not fit the record throws Platform::DataError, and each caller decides what that
/// means.
class JSON {
public:
    /// A file of more than `limit` bytes is refused before it is read.
    template <class T>
    static T FromFile(const std::filesystem::path& path, std::size_t limit = Platform::Files::READ_LIMIT) {
        return Platform::FromJson<T>(Platform::Files::ReadText(path, limit));
    }

    /// Reads a built-in resource. An empty name throws std::invalid_argument.
    template <class T>
    static T FromTextAsset(std::string_view name, std::string_view folder = {}) {
        return Platform::FromJson<T>(LoadTextAsset(name, folder));
    }

    /// Replaces the file atomically. Its folder must exist.
    template <class T>
    static void ToFile(const std::filesystem::path& path, const T& content, bool beautify = false) {
        using enum Platform::JsonStyle;
        Platform::Files::Write(path, Platform::ToJson(content, beautify ? Indented : Compact));
    }

private:
    static std::string LoadTextAsset(std::string_view name, std::string_view folder);
};

} // namespace Utility::Serialization
