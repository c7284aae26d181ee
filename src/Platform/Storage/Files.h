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

    [[nodiscard]] bool NotFound() const { return code == std::errc::no_such_file_or_directory; }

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

Bytes ReadBytes(const Path& file);
/// Drops a byte order mark.
std::string ReadText(const Path& file);

/// Atomic: the file has its old content or all of the new, whatever fails and whenever the power goes.
/// The folder must exist, and a file may have only one writer at a time.
void Write(const Path& file, ByteView content);
void Write(const Path& file, std::string_view content);
/// Replaces the destination as Write() does.
void Copy(const Path& source, const Path& destination);

void CreateFolder(const Path& folder);
/// Creates the folder that the file would lie in.
void CreateFolderFor(const Path& file);
/// Returns whether there was such a file.
bool Delete(const Path& file);

/// In UTC.
DateTime LastWriteTime(const Path& file);
void SetLastWriteTime(const Path& file, DateTime utc);

enum class WriteStep { Create, Write, Sync, Close, Rename };

/// For tests: until the engine ends, each step of a write for which this says true fails as on a full disk.
void FailWrites(std::function<bool(WriteStep, const Path& file)> shouldFail);

} // namespace Files

} // namespace Platform
