#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Storage/Bytes.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Platform {

/// Says which file could not be used, and why.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, std::error_code code);
    /// For a fault that has no error code of its own.
    FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason);

    [[nodiscard]] bool NotFound() const { return code == std::errc::no_such_file_or_directory; }
    /// Empty for a fault that has none.
    [[nodiscard]] std::error_code Code() const { return code; }

private:
    std::error_code code;
};

/// Whole files. Questions never throw; everything else throws FileError.
namespace Files {

using Path = std::filesystem::path;

/// False for a folder.
bool Exists(const Path& file);
bool FolderExists(const Path& folder);
/// What lies directly in the folder, sorted; nothing if there is no such folder.
std::vector<Path> List(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

/// The most that a read takes unless its caller knows a smaller bound for its kind of file.
constexpr std::size_t READ_LIMIT = std::size_t(256) << 20;

/// Reads only a regular file of at most `limit` bytes. Anything else (a folder, a FIFO, a device, a larger file) throws
/// as a damaged file does, and never blocks.
Bytes ReadBytes(const Path& file, std::size_t limit = READ_LIMIT);
/// Drops a byte order mark.
std::string ReadText(const Path& file, std::size_t limit = READ_LIMIT);
/// Whether it is a regular file of exactly these bytes.
bool Holds(const Path& file, ByteView content);

/// Atomic: the file has its old content or all of the new, whatever fails and whenever the power goes (the content is
/// synced before the rename, and the folder after it). The folder must exist, and a file may have only one writer at a
/// time. A file that holds the content already is synced and keeps its name; only its time changes.
void Write(const Path& file, ByteView content);
void Write(const Path& file, std::string_view content);
/// Replaces the destination as Write() does.
void Copy(const Path& source, const Path& destination);

void CreateFolder(const Path& folder);
/// Creates the folder that the file would lie in.
void CreateFolderFor(const Path& file);
/// Returns whether there was such a file.
bool Delete(const Path& file);
/// Makes `copy` hold what the file holds now, atomically, and leaves it so when the file is written again. Where the
/// folder allows, the copy is a second name of the same content, and costs no write. Returns whether there was a file.
bool KeepCopy(const Path& file, const Path& copy);

/// In UTC.
DateTime LastWriteTime(const Path& file);
void SetLastWriteTime(const Path& file, DateTime utc);

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

/// For the holder of a lock on the folder, until it calls this again with an empty function: every write into the
/// folder asks `stillHeld` first, and once it has said false, each throws a FileError with the code "device or resource
/// busy".
void GuardFolder(const Path& folder, std::function<bool()> stillHeld);
/// Whether the guarded folder has been lost, asking again if it has not.
bool GuardedFolderLost();

/// For tests: until the engine ends, each step of a write for which this says true fails as on a full disk.
void FailWrites(std::function<bool(WriteStep, const Path& file)> shouldFail);

} // namespace Files

} // namespace Platform
