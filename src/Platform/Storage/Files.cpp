/*
 * Reads, lists, writes, copies and deletes files, and throws a FileError that names the path when
 * an operation fails; existence checks and listings take an error as nothing found. New content
 * goes to a temporary file in the same folder, is synced, and is then renamed over the target, so
 * that readers see either the old content or the new. A guard shared by the whole process, set by
 * GuardFolder, makes Write, Delete and KeepCopy refuse files in a folder whose lock is lost.
 */
#include "Platform/Storage/Files.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Storage/FileDescriptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

FileError::FileError(std::string_view action, const std::filesystem::path& path, std::error_code code)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), code.message())), code(code) {}

// For refusals that have no system error behind them, such as a size limit; `code` is not set
// here.
FileError::FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)) {}

namespace Files {
namespace {

// Set by FailWrites and asked before each step of a Replacement: true makes that step fail as if
// the disk were full.
struct WriteFaults {
    std::function<bool(WriteStep, const Path&)> shouldFail;
};

/// Not a Global: the lock that sets it outlives the engine.
struct FolderGuard {
    // Absolute and normalized, without a trailing separator, so that Covers can compare it part by
    // part.
    Path folder;
    std::function<bool()> stillHeld;
    bool lost = false;

    bool Lost() {
        // A loss is final: once seen, stillHeld is not asked again, even if it would now say yes.
        // Only GuardFolder resets this. Without a stillHeld nothing counts as lost.
        lost = lost || (stillHeld && !stillHeld());
        return lost;
    }

    [[nodiscard]] bool Covers(const Path& file) const {
        std::error_code error;
        const Path whole = std::filesystem::absolute(file, error).lexically_normal();
        // Compares whole path parts, so /a/b covers /a/b/c but not /a/bc. The folder matches when
        // all its parts are used up.
        return stillHeld && std::ranges::mismatch(folder, whole).in1 == folder.end();
    }
};

FolderGuard& Guard() {
    static FolderGuard guard;
    return guard;
}

/// Before anything that would change the folder.
void RefuseIfLost(const Path& file) {
    if (Guard().Covers(file) && Guard().Lost())
        throw FileError("write", file, std::make_error_code(std::errc::device_or_resource_busy));
}

[[noreturn]] void ThrowLastError(std::string_view action, const Path& path) {
    // Reads errno, so nothing that could change it may run between the failed call and this one.
    throw FileError(action, path, {errno, std::generic_category()});
}

std::vector<Path> ListWhere(const Path& folder, bool (*isWanted)(const Path&)) {
    std::vector<Path> paths;
    std::error_code error;
    // The overloads that take an error code do not throw: a missing folder gives an empty list,
    // and an error midway ends the list there.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (isWanted(entry->path()))
            paths.push_back(entry->path());
    // The system returns entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

/// Without this, a rename may be undone by a power cut. A folder that cannot be opened for reading, or a file system
/// that cannot sync one, is taken as it is.
bool SyncFolderOf(const Path& file) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle)
        return errno == EACCES;
    return ::fsync(handle.Number()) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool WriteAll(const FileDescriptor& file, ByteView content) {
    while (!content.empty()) {
        // A write may take only part of the content: if 60 of 100 bytes went out, the loop goes on
        // with the other 40. An interrupted call is repeated.
        const ssize_t written = ::write(file.Number(), content.data(), content.size());
        if (written >= 0)
            content = content.subspan(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// The next content of a file, under a temporary name beside it. Unless it is committed, it leaves no trace.
class Replacement {
public:
    explicit Replacement(const Path& file) : file(file), temporary(TemporaryFor(file)) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    // After a successful rename the temporary name is gone and this does nothing; after any
    // failure it removes what was written.
    ~Replacement() { ::unlink(temporary.c_str()); }

    // The order matters. The data is synced and closed before the rename, so the final name never
    // points to content that has not reached the disk, and errors reported only on closing still
    // stop the replacement. If the last step fails, this throws although the new content is
    // already in place.
    void Commit(ByteView content) {
        RefuseIfLost(file);
        FileDescriptor output;
        Step(WriteStep::Create, [&] { return bool(output = Create()); });
        Step(WriteStep::Write, [&] { return WriteAll(output, content); });
        Step(WriteStep::Sync, [&] { return ::fsync(output.Number()) == 0; });
        Step(WriteStep::Close, [&] { return output.Close(); });
        Step(WriteStep::Rename, [&] { return ::rename(temporary.c_str(), file.c_str()) == 0; });
        Step(WriteStep::SyncFolder, [&] { return SyncFolderOf(file); });
    }

private:
    /// The same in every run, so that what a killed process left goes with the next write, and cannot pile up.
    static Path TemporaryFor(const Path& file) {
        // It lies in the same folder because a rename cannot cross file systems.
        return file.parent_path() / fmt::format(".writing-{:x}", std::filesystem::hash_value(file.filename()));
    }

    [[nodiscard]] FileDescriptor Create() const {
        ::unlink(temporary.c_str()); // What a killed process left, or a link that would lead the write elsewhere.
        // O_EXCL makes the call fail if the name has reappeared since the unlink, rather than open
        // what is there.
        FileDescriptor output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // A replaced file passes its permission bits on to the new one; a file that did not exist
        // keeps those that the umask leaves of 0666.
        if (struct stat old; output && ::stat(file.c_str(), &old) == 0)
            ::fchmod(output.Number(), old.st_mode & ACCESSPERMS);
        return output;
    }

    template <class Action>
    void Step(WriteStep step, Action action) const {
        const auto* faults = ExistingGlobal<WriteFaults>();
        // A simulated fault takes the place of the action, which then does not run.
        if (faults && faults->shouldFail && faults->shouldFail(step, file))
            throw FileError("write", file, std::make_error_code(std::errc::no_space_on_device));
        if (!action())
            ThrowLastError("write", file);
    }

    Path file;
    Path temporary;
};

} // namespace

bool Exists(const Path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

bool FolderExists(const Path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::vector<Path> List(const Path& folder) {
    return ListWhere(folder, &Exists);
}

std::vector<Path> ListFolders(const Path& folder) {
    return ListWhere(folder, &FolderExists);
}

Bytes ReadBytes(const Path& file, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const FileDescriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!input)
        ThrowLastError("read", file);
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read below.
    struct stat status;
    if (::fstat(input.Number(), &status) != 0)
        ThrowLastError("read", file);
    if (S_ISDIR(status.st_mode))
        throw FileError("read", file, std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode))
        throw FileError("read", file, "it is not a regular file");
    const auto tooLarge = [&] { return FileError("read", file, fmt::format("it is larger than {} bytes", limit)); };
    // Refuses a file known to be too large before any memory is reserved for it.
    if (std::uintmax_t(status.st_size) > limit)
        throw tooLarge();

    Bytes content;
    content.reserve(status.st_size);
    std::array<std::uint8_t, 1 << 16> block;
    // Zero ends the loop at the end of the file. An error gives -1, which enters the body, where
    // an interrupted read is tried again.
    while (const ssize_t count = ::read(input.Number(), block.data(), block.size())) {
        if (count > 0 && content.size() + count > limit) // It grows while it is read.
            throw tooLarge();
        if (count > 0)
            content.insert(content.end(), block.data(), block.data() + count);
        else if (errno != EINTR)
            ThrowLastError("read", file);
    }
    return content;
}

std::string ReadText(const Path& file, std::size_t limit) {
    return std::string(WithoutByteOrderMark(AsText(ReadBytes(file, limit))));
}

bool Holds(const Path& file, ByteView content) {
    try {
        // With the content's own size as the limit, a longer file is refused early; that and any
        // other read failure count as not holding it.
        return std::ranges::equal(ReadBytes(file, content.size()), content);
    } catch (const FileError&) {
        return false;
    }
}

void Write(const Path& file, ByteView content) {
    // Many writes, at every start, put back what the file holds already: then its sync costs next to nothing, and only
    // its time changes, as a write's would.
    if (Holds(file, content)) {
        // This path changes the file's time without going through Commit, so it needs its own
        // check of the guard.
        RefuseIfLost(file);
        const FileDescriptor existing(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        // If any of these fails, the full replacement below is done instead.
        if (existing && ::fsync(existing.Number()) == 0 && ::futimens(existing.Number(), nullptr) == 0)
            return;
    }
    Replacement(file).Commit(content);
}

void Write(const Path& file, std::string_view content) {
    Write(file, AsBytes(content));
}

void Copy(const Path& source, const Path& destination) {
    // The source is read completely before the destination is touched.
    Write(destination, ReadBytes(source));
}

void CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FileError("create the folder", folder, error);
}

void CreateFolderFor(const Path& file) {
    if (file.has_parent_path())
        CreateFolder(file.parent_path());
}

bool Delete(const Path& file) {
    RefuseIfLost(file);
    if (::unlink(file.c_str()) == 0)
        return true;
    // A missing file, or a path that leads through something that is not a folder, means there was
    // nothing to delete.
    if (errno != ENOENT && errno != ENOTDIR)
        ThrowLastError("delete", file);
    return false;
}

// Keeps the present content under a second name, by a hard link where possible. This works because
// Write puts a new file under the old name instead of changing the old one, so the link still
// holds the earlier content. Returns false if there is no file to keep.
bool KeepCopy(const Path& file, const Path& copy) {
    RefuseIfLost(copy);
    // A rename onto a second name of the same file would do nothing, and leave the temporary name behind.
    if (struct stat kept, current; ::stat(copy.c_str(), &kept) == 0 && ::stat(file.c_str(), &current) == 0 &&
                                   kept.st_dev == current.st_dev && kept.st_ino == current.st_ino)
        return true;
    const Path temporary = copy.parent_path() / (".keeping-" + copy.filename().string());
    ::unlink(temporary.c_str());
    // link() fails if its target name exists, so the link is made under a temporary name and
    // renamed over any earlier copy in one step.
    if (::link(file.c_str(), temporary.c_str()) == 0) {
        if (::rename(temporary.c_str(), copy.c_str()) != 0) {
            // Saved because the unlink that follows may overwrite errno.
            const int error = errno;
            ::unlink(temporary.c_str());
            throw FileError("write", copy, {error, std::generic_category()});
        }
        SyncFolderOf(copy);
        return true;
    }
    if (errno == ENOENT)
        return false;
    // A file system without hard links, or one that refuses them.
    Copy(file, copy);
    return true;
}

DateTime LastWriteTime(const Path& file) {
    struct stat status;
    if (::stat(file.c_str(), &status) != 0)
        ThrowLastError("read", file);
    // A tick is 100 nanoseconds: 1.5 seconds give 10,000,000 ticks and 500,000,000 / 100 =
    // 5,000,000 more.
    return DateTime::UnixEpoch() +
           TimeSpan(status.st_mtim.tv_sec * TimeSpan::TICKS_PER_SECOND + status.st_mtim.tv_nsec / 100);
}

void SetLastWriteTime(const Path& file, DateTime utc) {
    // Times before 1970 become 1970, which also keeps the remainder below from turning negative.
    const std::int64_t ticks = std::max<std::int64_t>((utc - DateTime::UnixEpoch()).Ticks(), 0);
    // 15,000,000 ticks become 1 second and 500,000,000 nanoseconds.
    const timespec time{ticks / TimeSpan::TICKS_PER_SECOND, ticks % TimeSpan::TICKS_PER_SECOND * 100};
    const std::array accessAndWrite{time, time};
    if (::utimensat(AT_FDCWD, file.c_str(), accessAndWrite.data(), 0) != 0)
        ThrowLastError("date", file);
}

void GuardFolder(const Path& folder, std::function<bool()> stillHeld) {
    // Clears the old guard first, a recorded loss included; with an empty stillHeld it stays
    // cleared and no folder is guarded.
    Guard() = {};
    if (!stillHeld)
        return;
    std::error_code error;
    Guard() = {.folder = std::filesystem::absolute(folder, error).lexically_normal(),
               .stillHeld = std::move(stillHeld)};
    if (!Guard().folder.has_filename()) // A trailing separator leaves an empty last part.
        Guard().folder = Guard().folder.parent_path();
}

bool GuardedFolderLost() {
    return Guard().Lost();
}

void FailWrites(std::function<bool(WriteStep, const Path&)> shouldFail) {
    // An empty function ends the simulated faults, since Step checks for one before calling it.
    Global<WriteFaults>().shouldFail = std::move(shouldFail);
}

} // namespace Files
} // namespace Platform
