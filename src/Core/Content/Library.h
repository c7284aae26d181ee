#pragma once

#include "Core/Content/ContentLibrary.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/CoalescedWrite.h"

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
    /// For changes that come in bursts: writes the pages within a second, or at the next checkpoint.
    static void SavePagesSoon() { Instance().pagesWrite.Request(); }

private:
    void Load();
    void AddSpecialBooks();

    ContentLibrary content;
    Platform::CoalescedWrite pagesWrite{[] { Save(Shelf::Pages); }};
};

} // namespace Content
