/*
 * Takes an exclusive flock on a file in the data folder, then gives Files a check to ask before it
 * writes there. The lock belongs to the open descriptor, not to the file's name, so IsHeld()
 * compares the two.
 */
#include "Platform/Storage/FolderLock.h"

#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) : file(folder / FILE_NAME) {
    Files::CreateFolder(folder);
    // Closed on exec, or a browser opened from the game would hold the lock after the game has ended.
    lock = FileDescriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (lock && ::flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) {
        Files::GuardFolder(folder, [this] { return IsHeld(); });
        return;
    }
    const std::error_code error(errno, std::generic_category());
    if (error == std::errc::operation_would_block)
        throw std::runtime_error(fmt::format("Another instance is already using the data folder {}", folder.string()));
    throw FileError("lock", file, error);
}

FolderLock::~FolderLock() {
    Files::GuardFolder({}, {});
}

bool FolderLock::IsHeld() const {
    struct stat held;
    struct stat named;
    // A lock file that was deleted and made anew has another inode, so the pair differs. If the
    // path names nothing, stat() fails and the lock counts as lost too.
    return ::fstat(lock.Number(), &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace Platform
