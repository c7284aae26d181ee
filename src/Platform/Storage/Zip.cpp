/*
 * Wraps libzip around a buffer in memory: `memory` is the source that holds the bytes, and
 * `archive` is the zip opened on it. Added entries are only registered until Finish() closes the
 * archive, which compresses them into `memory`, from where they are copied out. An object
 * destroyed before that discards them. Check() turns a failed libzip call into a DataError with
 * the archive's own message.
 */
#include "Platform/Storage/Zip.h"

#include "Platform/Storage/Value.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>

namespace Platform {
namespace {

/// Zip dates are local, so the one date that every time zone writes alike has to be given in local time too.
std::time_t FixedZipDate() {
    // Noon on 1 January 2000: tm_year counts from 1900, and the month left at zero is January. The
    // -1 lets mktime() work out daylight saving time.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

} // namespace

// If opening fails, the source still belongs to `memory`, whose deleter frees it when the
// constructor throws.
Zip::Zip(ByteView bytes, int flags)
    : memory(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free),
      archive(memory ? zip_open_from_source(memory.get(), flags, nullptr) : nullptr, &zip_discard) {
    if (!archive)
        throw DataError("The data is not a zip file");
    // Finish() needs the second reference to read the bytes after zip_close() has dropped the
    // archive's own.
    zip_source_keep(memory.get()); // The archive has taken over one reference.
}

Zip Zip::Open(ByteView bytes) {
    return {bytes, ZIP_RDONLY | ZIP_CHECKCONS};
}

Zip Zip::Create() {
    return {{}, ZIP_TRUNCATE};
}

void Zip::Check(bool succeeded) const {
    if (!succeeded)
        throw DataError(fmt::format("Zip: {}", zip_strerror(archive.get())));
}

std::string_view Zip::Comment() const {
    const char* comment = zip_get_archive_comment(archive.get(), nullptr, ZIP_FL_ENC_RAW);
    return comment ? comment : "";
}

std::size_t Zip::Count() const {
    return zip_get_num_entries(archive.get(), 0);
}

std::string_view Zip::Path(std::size_t index) const {
    const char* path = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    Check(path);
    return path;
}

Bytes Zip::Read(std::size_t index, std::size_t limit) const {
    zip_stat_t entry;
    Check(zip_stat_index(archive.get(), index, 0, &entry) == 0);
    // Comes before the allocation below, so that the size an entry declares cannot claim more
    // memory than the limit.
    if (entry.size > limit)
        throw DataError(fmt::format("Zip: {} is too large", Path(index)));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                  &zip_fclose);
    Check(file != nullptr);

    // The checksum is tested only by a read that meets the end, hence the second one.
    Bytes content(entry.size);
    char surplus = 0;
    // An entry shorter than its declared size fails the first read, and a longer one yields a
    // surplus byte in the second. A wrong checksum makes a read return -1, which fails either
    // test.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &surplus, 1) != 0)
        throw DataError(fmt::format("Zip: {} is damaged", Path(index)));
    return content;
}

void Zip::SetComment(std::string_view comment) {
    Check(zip_set_archive_comment(archive.get(), comment.data(), static_cast<zip_uint16_t>(comment.size())) == 0);
}

void Zip::Add(const std::string& path, ByteView content, bool compress) {
    // The 0 tells libzip not to free the buffer. It keeps only the pointer and reads the content
    // when the archive is closed.
    zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
    Check(source);
    const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // zip_file_add() takes over the source only if it succeeds, so after a failure it has to be
    // freed here, before Check() throws.
    if (index < 0)
        zip_source_free(source);
    Check(index >= 0);
    constexpr int USUAL_EFFORT = 6;
    Check(zip_set_file_compression(archive.get(), index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, USUAL_EFFORT) == 0);
    // Without a set date libzip would stamp the current time, and equal content would give
    // different bytes.
    Check(zip_file_set_mtime(archive.get(), index, FixedZipDate(), 0) == 0);
}

Bytes Zip::Finish() && {
    // A failed zip_close() leaves the archive open, so it stays with its owner, whose deleter
    // discards it.
    Check(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // Closing has freed it.

    zip_stat_t written;
    if (zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0)
        throw DataError("Zip: nothing was written");
    Bytes bytes(written.size);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace Platform
