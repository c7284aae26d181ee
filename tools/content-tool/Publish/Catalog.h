#pragma once

#include "Platform/Storage/Archive.h"

namespace ContentTool {

/// "catalog.json": which pictures there are, and where the player meets them. Files are named from the source folder.
struct Catalog {
    struct Page {
        int id = 0;
        std::string file;
        bool free = false;
        std::string label;
        std::string from;

        /// It names the player's saves.
        [[nodiscard]] std::string Alias() const;
        /// The game finds the preview of a withdrawn page by this rule.
        [[nodiscard]] std::int64_t TextureID() const { return std::int64_t{id} * 10 + 1; }
        void Fields(Platform::Archive& field);
    };

    /// A book, or a story.
    struct Series {
        int id = 0;
        std::string name;
        std::vector<Page> pages;

        [[nodiscard]] std::vector<int> PageIDs() const;
        void Fields(Platform::Archive& field);
    };

    struct Sticker {
        int id = 0;
        int pack = 0;
        std::string file;

        void Fields(Platform::Archive& field);
    };

    std::vector<Series> builtInBooks;
    // The rest is on the site.
    std::vector<Series> books;
    std::vector<Series> stories;
    std::vector<Page> daily;
    std::vector<Sticker> stickers;
    std::vector<int> withdrawnPages;

    void Fields(Platform::Archive& field);
    /// Refuses ids and names that would clash in the game.
    void OnAfterDeserialize() const;
};

} // namespace ContentTool
