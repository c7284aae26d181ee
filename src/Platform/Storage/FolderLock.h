#pragma once

#include "Platform/Storage/FileDescriptor.h"

#include <filesystem>
#include <string_view>

namespace Platform {

/// Keeps a second instance of the program out of a data folder. The lock ends with this object or with the process.
class FolderLock {
public:
    static constexpr std::string_view FILE_NAME = ".lock";

    /// Creates the folder if need be. Throws an error fit to show if it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor lock;
};

} // namespace Platform
