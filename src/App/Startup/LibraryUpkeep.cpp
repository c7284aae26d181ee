#include "App/Startup/LibraryUpkeep.h"

#include "Core/Content/Library.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Storage/Files.h"

#include <ranges>

namespace ApplicationSupport::LibraryUpkeep {

using ColoringBook::Saves::ImageStateManager;
using Content::Book;
using Content::Library;
using Content::Page;

namespace {

constexpr std::size_t FREE_PAGE_COUNT = 6;

void ErasePage(const Page& page) {
    for (const auto& [bookId, book] : Library::Books().Storage())
        book->RemovePage(page);
    Library::Textures().Remove(page.id);
    Library::Textures().Remove(page.id * 10 + 1);
    Library::Pages().Remove(page.id);

    // Saves are named after the alias, so they may be those of a page that stays.
    const bool savesAreShared = Library::Pages().Any([&](const Page& other) { return other.alias == page.alias; });
    if (!savesAreShared && ImageStateManager::HasPreview(page)) {
        ImageStateManager::RemovePreview(page);
        Platform::Guarded([&] { Platform::Files::Delete(ImageStateManager::GetSaveGamePath(page)); });
    }
    Utility::Logs::DebugLog::LogFormat("Erase page={0} finish", page.id);
}

/// A special book is missing if a book of the content has taken its id.
void FileUnder(const std::shared_ptr<Book>& book, const Page& page) {
    if (book)
        book->AddPage(page);
}

void SortPage(Page& page) {
    Content::BookRepository& books = Library::Books();
    page.UpdatePageStatus();

    if (page.challengePrize) {
        if (Library::PageIsWeeklyChallangeAvailable(page.id)) {
            FileUnder(books.BookAll(), page);
            FileUnder(books.Challenges(), page);
        }
    } else if (Library::PageIsStories(page.id)) {
        page.MarkAsStories();
        FileUnder(books.Stories(), page);
        if (books.BookAll())
            books.BookAll()->RemovePage(page);
    } else if (Library::PageIsDaily(page.id)) {
        page.MarkAsDaily();
    } else {
        FileUnder(books.BookAll(), page);
    }

    if (page.HasSavedState)
        Library::TryToCompletePage(page);
}

} // namespace

void ErasePages(std::span<const std::uint32_t> ids) {
    for (const std::uint32_t id : ids)
        if (const auto page = Library::Pages().Get(id))
            ErasePage(*page);
}

void SortPages() {
    for (const auto& [id, page] : Library::Pages().Storage())
        SortPage(*page);
}

void GrantFreePages() {
    if (Library::Pages().FindAll(&Page::free).size() >= FREE_PAGE_COUNT)
        return;
    const auto released = Library::Pages().FindAll([](const Page& page) { return !page.IsFuturePicture(); });
    for (const auto& page : released | std::views::reverse | std::views::take(FREE_PAGE_COUNT))
        page->free = true;
}

} // namespace ApplicationSupport::LibraryUpkeep
