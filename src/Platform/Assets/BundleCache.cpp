/*
 * Keeps downloaded bundles as files and uses their dates to decide which to drop. Load renews the
 * date of a file it could read and deletes one it could not use; Store replaces a file after
 * making room for it. Both do their work inside TryInCache, which turns exceptions into warnings.
 */
#include "Platform/Assets/BundleCache.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Encoding.h"
#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

template <class Action>
void TryInCache(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Bundle cache: {}", error.what()));
    }
}

} // namespace

BundleCache::BundleCache() : folder(Application::Current().dataFolder / FOLDER_NAME) {}

// An entry is a file named after the digest of its URL, whose date is that of its last use.
std::filesystem::path BundleCache::FileOf(std::string_view url) const {
    return folder / ToHex(Md5(AsBytes(url)));
}

bool BundleCache::HasExpired(DateTime lastUse) const {
    return DateTime::UtcNow() - lastUse > expiration;
}

std::shared_ptr<Bundle> BundleCache::Load(std::string_view url) {
    std::shared_ptr<Bundle> bundle;
    TryInCache([&] {
        const std::filesystem::path file = FileOf(url);
        if (Files::Exists(file) && !HasExpired(Files::LastWriteTime(file)))
            bundle = Bundle::FromFile(file);
        // The bundle is already assigned, so a failure to set the date is logged but the hit still
        // counts.
        if (bundle)
            Files::SetLastWriteTime(file, DateTime::UtcNow());
        else
            Files::Delete(file);
    });
    return bundle;
}

void BundleCache::Store(std::string_view url, ByteView bytes) {
    TryInCache([&] {
        const std::filesystem::path file = FileOf(url);
        // Deleting first keeps the old copy out of the sum in MakeRoom, and out of the cache if
        // the new one is too large.
        Files::Delete(file);
        if (std::ssize(bytes) > maximumSize)
            return;
        Files::CreateFolder(folder);
        MakeRoom(std::ssize(bytes));
        Files::Write(file, bytes);
        Files::SetLastWriteTime(file, DateTime::UtcNow());
    });
}

void BundleCache::MakeRoom(std::int64_t size) {
    std::vector<std::pair<DateTime, std::filesystem::path>> entries;
    for (const std::filesystem::path& file : Files::List(folder))
        entries.emplace_back(Files::LastWriteTime(file), file);
    // Newest first, so the files used most recently claim the room.
    std::ranges::sort(entries, std::greater());

    for (const auto& [lastUse, file] : entries) {
        // Deleted files stay in the sum, so once the limit is passed all older ones go too. With a
        // limit of 10, a new bundle of 3 and files of 4, 5 and 1, the sums are 7, 12 and 13: only
        // the first file stays.
        size += static_cast<std::int64_t>(std::filesystem::file_size(file));
        if (size > maximumSize || HasExpired(lastUse))
            Files::Delete(file);
    }
}

} // namespace Platform
