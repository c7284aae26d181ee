#include "Platform/Storage/FolderLock.h"

#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    Files::CreateFolder(folder);
    const std::filesystem::path file = folder / FILE_NAME;
    // Closed on exec, or a browser opened from the game would hold the lock after the game has ended.
    lock = FileDescriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (lock && ::flock(lock.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    const std::error_code error(errno, std::generic_category());
    if (error == std::errc::operation_would_block)
        throw std::runtime_error(fmt::format("Another instance is already using the data folder {}", folder.string()));
    throw FileError("lock", file, error);
}

} // namespace Platform
