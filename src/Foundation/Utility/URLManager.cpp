/*
 * Works out where files lie below the data folder or the folder of built-in files, and does the
 * path arithmetic for it. Both folders are read from the current application at each call, so no
 * state is kept here. Paths grow part by part through Join(); the place of a download is derived
 * from its URL, after names that the game uses itself have been ruled out.
 */
#include "Foundation/Utility/URLManager.h"

#include "Foundation/Utility/StringExtension.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Paths.h"
#include "Platform/Storage/SettingsStore.h"

#include <algorithm>
#include <array>

namespace {

/// Whether a name directly in the data folder is taken. The platform's small files and all temporary ones are hidden.
bool IsReservedForTheGame(std::string_view name) {
    constexpr std::array RESERVED{URLManager::PATH_SAVES,
                                  URLManager::PATH_TEMP,
                                  URLManager::COMMON_REPOSITORY_FOLDER,
                                  URLManager::USER_PALETTE_CONFIG_PATH,
                                  Platform::SettingsStore::FILE_NAME,
                                  Platform::BundleCache::FOLDER_NAME};
    // Case is ignored because on some file systems "saves" and "Saves" are the same folder.
    return name.starts_with('.') ||
           std::ranges::any_of(RESERVED, [&](std::string_view own) { return Platform::EqualsIgnoringCase(own, name); });
}

} // namespace

std::optional<std::string> URLManager::GetCacheLocationFromUrl(std::string_view url) {
    const Platform::Uri uri(url);
    // Only a path that begins at the root has had its dot segments removed.
    if (!uri.AbsolutePath().starts_with('/'))
        return std::nullopt;
    // Empty segments must go before the check below: "//Saves/a.png" would otherwise begin with an
    // empty name and pass it.
    const std::vector<std::string> segments = SplitPath(uri.AbsolutePath(), SplitOptions::RemoveEmpty);
    // Just the first segment can clash, since the reserved names lie directly in the data folder:
    // "/Saves/a.png" is refused, "/img/Saves/a.png" is not.
    if (!segments.empty() && IsReservedForTheGame(segments.front()))
        return std::nullopt;

    std::string path = DataFolder();
    for (const std::string& segment : segments)
        path = CombinePath(path, segment);
    return path;
}

std::vector<std::string> URLManager::SplitPath(std::string_view path, SplitOptions options) {
    std::vector<std::string> parts;
    for (const std::string_view part : Platform::Split(path, '/'))
        if (!part.empty() || options == SplitOptions::KeepEmpty)
            parts.emplace_back(part);
    return parts;
}

std::string URLManager::LevelUp(std::string_view path) {
    // "a/b" gives "a", and "a/b/" loses just its final slash. Without a slash, rfind() returns
    // npos and the whole text comes back.
    return std::string(path.substr(0, path.rfind('/')));
}

std::string URLManager::GetRelativePath(std::string_view path, std::string_view relativeTo) {
    return Platform::Uri(relativeTo).RelativeReferenceTo(Platform::Uri(path));
}

std::string URLManager::GetFileNameFromUrl(std::string_view url) {
    return Utility::StringExtension::GetFilenameFromUrl(url, false);
}

bool URLManager::FileNameMadeOf(std::string_view me, std::string_view prefix, std::string_view name,
                                std::string_view suffix) {
    const auto stem = [](std::string_view path) { return std::filesystem::path(path).stem().string(); };
    // "img/cat_small.png" is made of an empty prefix, "cat.jpg" and "_small": folders and
    // extensions are dropped before comparing.
    return stem(me) == std::string(prefix) + stem(name) + std::string(suffix);
}

void URLManager::CreatePath(const std::string& path) {
    Platform::Files::CreateFolder(path);
}

void URLManager::BytesToFile(Platform::ByteView bytes, const std::string& path) {
    // The folder has to come first, since Write() needs an existing one.
    Platform::Files::CreateFolderFor(path);
    Platform::Files::Write(path, bytes);
}

std::string URLManager::Join(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const std::string_view part : parts)
        path = Platform::JoinPath(path, part);
    return path;
}

// Absolute, because only a rooted path can be requested as a URL.

std::string URLManager::DataFolder() {
    return std::filesystem::absolute(Platform::Application::Current().dataFolder);
}

std::string URLManager::StreamingFolder() {
    return std::filesystem::absolute(Platform::Application::Current().streamingFolder);
}
