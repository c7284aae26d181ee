/*
 * Parses the server's documents and spreads their records over the collections. Books go through
 * MergeBook, which unites their page lists, while other records are simply added.
 */
#include "Core/Content/ContentLibrary.h"

#include <algorithm>

namespace Content {

void ContentLibrary::AddChunk(const LibraryChunk& chunk) {
    // Books may come before their pages, since they hold only ids and look the pages up later.
    for (const auto& book : chunk.Books)
        MergeBook(book);
    for (const auto& page : chunk.Pages)
        Pages.Add(page);
    for (const auto& sprite : chunk.Sprites)
        Sprites.Add(sprite);
    for (const auto& sticker : chunk.Stickers)
        Stickers.Add(sticker);
    for (const auto& texture : chunk.Textures)
        Textures.Add(texture);

    // These are the totals after the chunk, not what it brought.
    Utility::Logs::DebugLog::LogFormat("\t\t\t Library.AddChunk: {0} books, {1} pages, {2} stickers, {3} textures",
                                       Books.Storage().size(), Pages.Storage().size(), Stickers.Storage().size(),
                                       Textures.Storage().size());
}

void ContentLibrary::AddChunkFromJSON(std::string_view text) {
    AddChunk(Platform::FromJson<LibraryChunk>(text));
}

void ContentLibrary::UpdateDailyImagesFromJSON(std::string_view text) {
    // Parsing ends before the assignment, so a text that throws leaves the old list in place.
    DailyImages = Platform::FromJson<DailyImageConfig>(text);
}

void ContentLibrary::UpdateStoriesFromJSON(std::string_view text) {
    // Each series is converted and added in turn, which is why those before a broken one stay.
    for (const Platform::Value& series : Platform::FromJson<Platform::Value::List>(text))
        if (!series.IsNull())
            Stories.Add(Platform::FromValue<std::shared_ptr<Content::Stories>>(series));
}

void ContentLibrary::MergeBook(const std::shared_ptr<Book>& book) {
    Books.Merge(book, Book::CompareByAlias(book->alias), Book::MergeHandler);
}

bool ContentLibrary::PageIsDaily(std::uint32_t id) const {
    const auto& list = DailyImages.dailyPages;
    return std::ranges::find(list, id, &DailyImageConfig::DailyPage::id) != list.end();
}

} // namespace Content
