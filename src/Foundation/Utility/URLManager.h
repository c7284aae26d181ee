#pragma once

#include "Platform/Storage/Bytes.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where the game's files are, below the data folder and the folder of built-in files, and helpers for paths and URLs.
class URLManager {
public:
    enum class SplitOptions { KeepEmpty, RemoveEmpty };

    static constexpr std::string_view COMMON_BUNDLE_FOLDER = "Bundles";
    static constexpr std::string_view COMMON_REPOSITORY_FOLDER = "Repositories";
    static constexpr std::string_view DEFAULT_BOOK_REPOSITORY_FILENAME = "default_book_repository.json";
    static constexpr std::string_view DEFAULT_PAGE_REPOSITORY_FILENAME = "default_page_repository.json";
    static constexpr std::string_view DEFAULT_SPRITE_REPOSITORY_FILENAME = "default_sprite_repository.json";
    static constexpr std::string_view DEFAULT_STICKER_REPOSITORY_FILENAME = "default_sticker_repository.json";
    static constexpr std::string_view DEFAULT_TEXTURE_REPOSITORY_FILENAME = "default_texture_repository.json";
    static constexpr std::string_view DEFAULT_DAILY_CONFIG_FILENAME = "daily.json";
    static constexpr std::string_view DEFAULT_STORIES_REPOSITORY_FILENAME = "default_stories_repository.json";
    static constexpr std::string_view PATH_SAVES = "Saves";
    static constexpr std::string_view PATH_TEMP = "Temp";
    static constexpr std::string_view USER_PALETTE_CONFIG_PATH = "UserPalette.json";

    static constexpr std::string_view DEFAULT_PROJECT_CONTENT_PATH = "Assets/Resources/Content";
    static constexpr std::string_view DEFAULT_PROJECT_STICKERS_PATH = "Assets/Resources/Stickers";
    static constexpr std::string_view PATH_CONTENT_BUILTIN = "Content/NormalContent";
    static constexpr std::string_view PATH_CONTENT_BUILTIN_PREVIEW = "Content/NormalContent/Preview";
    static constexpr std::string_view PATH_CONTENT_DAILY = "Content/DailyContent";
    static constexpr std::string_view PATH_CONTENT_DAILY_PREVIEW = "Content/DailyContent/Preview";
    static constexpr std::string_view PATH_CONTENT_UPDATE = "Content/ContentUpdate";
    static constexpr std::string_view PATH_CONTENT_UPDATE_PREVIEW = "Content/ContentUpdate/Preview";

    static std::string SavedGamesPath() { return Local(PATH_SAVES); }
    static std::string UserPalettePath() { return Local(USER_PALETTE_CONFIG_PATH); }
    static std::string LocalBookRepository() { return LocalRepository(DEFAULT_BOOK_REPOSITORY_FILENAME); }
    static std::string LocalPageRepository() { return LocalRepository(DEFAULT_PAGE_REPOSITORY_FILENAME); }
    static std::string LocalSpriteRepository() { return LocalRepository(DEFAULT_SPRITE_REPOSITORY_FILENAME); }
    static std::string LocalStickerRepository() { return LocalRepository(DEFAULT_STICKER_REPOSITORY_FILENAME); }
    static std::string LocalTextureRepository() { return LocalRepository(DEFAULT_TEXTURE_REPOSITORY_FILENAME); }
    static std::string LocalDailyConfig() { return LocalRepository(DEFAULT_DAILY_CONFIG_FILENAME); }
    static std::string LocalStoriesRepository() { return LocalRepository(DEFAULT_STORIES_REPOSITORY_FILENAME); }
    static std::string StreamingBookRepository() { return StreamingRepository(DEFAULT_BOOK_REPOSITORY_FILENAME); }
    static std::string StreamingPageRepository() { return StreamingRepository(DEFAULT_PAGE_REPOSITORY_FILENAME); }
    static std::string StreamingTextureRepository() { return StreamingRepository(DEFAULT_TEXTURE_REPOSITORY_FILENAME); }

    /// Joins paths or URLs. An empty part is skipped, and a rooted one replaces all before it.
    template <class... Parts>
    static std::string CombinePath(const Parts&... parts) {
        return Join({std::string_view(parts)...});
    }

    template <class... Parts>
    static std::string Local(const Parts&... parts) {
        return CombinePath(DataFolder(), parts...);
    }

    template <class... Parts>
    static std::string InStreamingAssets(const Parts&... parts) {
        return CombinePath(StreamingFolder(), parts...);
    }

    static std::string GetCacheLocation(std::string_view filename) { return Local(filename); }
    /// The download cache mirrors the paths of URLs in the data folder; host and query play no part. None if the path
    /// leads to the game's own files. Throws UriFormatError unless the URL is absolute.
    static std::optional<std::string> GetCacheLocationFromUrl(std::string_view url);

    static std::vector<std::string> SplitPath(std::string_view path, SplitOptions options);
    static std::string LevelUp(std::string_view path);
    /// Throws UriFormatError unless both are absolute.
    static std::string GetRelativePath(std::string_view path, std::string_view relativeTo);
    /// The last segment, unescaped. The URL may be relative.
    static std::string GetFileNameFromUrl(std::string_view url);
    /// Compares the file names without their extensions.
    static bool FileNameMadeOf(std::string_view me, std::string_view prefix, std::string_view name,
                               std::string_view suffix);

    /// Both create the missing folders, and throw FileError.
    static void CreatePath(const std::string& path);
    static void BytesToFile(Platform::ByteView bytes, const std::string& path);

private:
    static std::string Join(std::initializer_list<std::string_view> parts);
    static std::string DataFolder();
    static std::string StreamingFolder();
    static std::string LocalRepository(std::string_view file) { return Local(COMMON_REPOSITORY_FOLDER, file); }
    static std::string StreamingRepository(std::string_view file) {
        return InStreamingAssets(COMMON_REPOSITORY_FOLDER, file);
    }
};
