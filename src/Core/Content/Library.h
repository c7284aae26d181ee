#pragma once

#include "Core/Content/ContentLibrary.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/CoalescedWrite.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Content {

/// The game's content. It is read from the repository files on first use, so nothing may touch it before start-up has
/// put the built-in files in their place.
class Library : public Utility::AbstractSingleton<Library>, public Platform::Tracked {
public:
    Library();

    static PageRepository& Pages() { return Instance().content.Pages; }
    static BookRepository& Books() { return Instance().content.Books; }
    static TextureRepository& Textures() { return Instance().content.Textures; }
    static Content::Stickers::StickerRepository& Stickers() { return Instance().content.Stickers; }
    static SpriteRectRepository& Sprites() { return Instance().content.Sprites; }
    static const Content::DailyImageConfig& DailyImageConfig() { return Instance().content.DailyImages; }
    static StoriesRepository& Comics() { return Instance().content.Stories; }

    // A document that does not parse is logged and gives false; the library keeps what it had.
    static bool AddChunkFromJSON(std::string_view text);
    static bool UpdateDailyImagesFromJSON(std::string_view text);
    static bool UpdateStoriesFromJSON(std::string_view text);

    static bool PageIsDaily(std::uint32_t id) { return Instance().content.PageIsDaily(id); }
    static bool PageIsStories(std::uint32_t id) { return Comics().PageIsStories(id); }
    /// Prize pages stay out of the books.
    static bool PageIsWeeklyChallangeAvailable(std::uint32_t /*id*/) { return false; }

    /// Files the page under "My Artworks", unless it is a story or daily page. Does not save.
    static void TryToCompletePage(const Page& page);

    /// Writes the chosen files now. One that cannot be written is logged, and stays as it was.
    static void Save(Shelf shelf);
    /// For changes to one page that come in bursts: writes the pages within a second, or at the next checkpoint.
    /// The other pages are written as they were last written, so a change to one of them waits for the next Save.
    static void SavePagesSoon(const Page& changed);

private:
    /// A page as it was last written.
    struct PrintedPage {
        std::weak_ptr<const Page> page;
        std::string text;
    };

    void Load();
    void AddSpecialBooks();
    /// Reprints only the pages that SavePagesSoon named and those that are new since the last write.
    void WriteChangedPages();
    /// Replaces a repository file, and keeps what it held before.
    void Write(std::string_view text, const std::string& file);
    /// Of all the pages: those not in `reprinted` are taken as they were last written.
    [[nodiscard]] std::string PrintPages(const std::function<bool(std::uint32_t)>& reprinted);

    ContentLibrary content;
    std::unordered_map<std::uint32_t, PrintedPage> printedPages;
    std::unordered_set<std::uint32_t> changedPages;
    /// The repository files that were read whole at start, or written since.
    std::unordered_set<std::string> intactFiles;
    Platform::CoalescedWrite pagesWrite{[] { Instance().WriteChangedPages(); }};
};

} // namespace Content
