#pragma once

#include "Platform/Storage/FileDescriptor.h"

#include <filesystem>
#include <string_view>

namespace Platform {

/// Keeps a second instance of the program out of a data folder. The lock ends with this object or with the process.
/// If its file is deleted, or the whole folder, another instance may take the folder: from then on this one writes
/// nothing there (Files::GuardFolder), so as not to overwrite the other's work.
class FolderLock {
public:
    static constexpr std::string_view FILE_NAME = ".lock";

    /// Creates the folder if need be. Throws an error fit to show if it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether the folder's lock file is still the one that this holds.
    [[nodiscard]] bool IsHeld() const;

private:
    std::filesystem::path file;
    FileDescriptor lock;
};

} // namespace Platform
