#pragma once

#include "Platform/Assets/Bundle.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Global.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Platform {

/// Downloaded bundles on disk, by URL, so that a second load needs no network. It never throws: a failure is logged,
/// and costs only a download.
class BundleCache {
public:
    /// In the data folder.
    static constexpr std::string_view FOLDER_NAME = "BundleCache";

    static BundleCache& Current() { return Global<BundleCache>(); }

    BundleCache();

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder; }

    /// Null on a miss, which an expired or damaged entry is too. A hit counts as a use.
    std::shared_ptr<Bundle> Load(std::string_view url);
    /// Keeps the bytes of a bundle, and drops what has expired and then, to make room, what was used longest ago.
    void Store(std::string_view url, ByteView bytes);

    /// How long an entry may go without use.
    TimeSpan expiration = TimeSpan::FromDays(150);
    /// In bytes, of all entries together.
    std::int64_t maximumSize = std::int64_t{4} << 30;

private:
    [[nodiscard]] std::filesystem::path FileOf(std::string_view url) const;
    [[nodiscard]] bool HasExpired(DateTime lastUse) const;
    void MakeRoom(std::int64_t size);

    std::filesystem::path folder;
};

} // namespace Platform
