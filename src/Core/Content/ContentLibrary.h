#pragma once

#include "Core/Content/BookRepository.h"
#include "Core/Content/LibraryDocuments.h"
#include "Core/Content/StoriesRepository.h"

namespace Content {

using PageRepository = Repository::AbstractRepository<Page>;
using TextureRepository = Repository::AbstractRepository<Texture>;
using SpriteRectRepository = Repository::AbstractRepository<SpriteRect>;

namespace Stickers {
using StickerRepository = Repository::AbstractRepository<Sticker>;
}

/// The seven collections of content, and how the server's documents join them. It knows nothing of files.
/// A document that does not parse throws DataError.
struct ContentLibrary {
    /// The collections as flags.
    enum class Shelf {
        Pages = 1,
        Textures = 2,
        Books = 4,
        Stickers = 8,
        Sprites = 16,
        DailyImages = 32,
        Stories = 64,
        All = 127,
    };

    /// Books merge by alias. Any other record whose id is known stays as it is.
    void AddChunk(const LibraryChunk& chunk);
    void AddChunkFromJSON(std::string_view text);
    void UpdateDailyImagesFromJSON(std::string_view text);
    /// The series before a broken one are kept.
    void UpdateStoriesFromJSON(std::string_view text);
    void MergeBook(const std::shared_ptr<Book>& book);

    [[nodiscard]] bool PageIsDaily(std::uint32_t id) const;

    PageRepository Pages;
    BookRepository Books;
    TextureRepository Textures;
    Content::Stickers::StickerRepository Stickers;
    SpriteRectRepository Sprites;
    DailyImageConfig DailyImages;
    StoriesRepository Stories;
};

using Shelf = ContentLibrary::Shelf;

constexpr Shelf operator|(Shelf a, Shelf b) {
    return Shelf(int(a) | int(b));
}

} // namespace Content
