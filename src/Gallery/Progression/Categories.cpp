/*
 * Gives the progress code the books that count as categories, and the selected page together with
 * a key built from its id.
 */
#include "Gallery/Progression/Categories.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"

#include <algorithm>

namespace Progression {

using Content::Book;
using Content::Library;

std::vector<std::shared_ptr<Book>> CategoryBooks() {
    const std::array ignoreDefaultBooks{Book::DefaultBookAll()->id, Book::DefaultBookCompleted()->id,
                                        Book::DefaultBookDaily()->id, Book::DefaultBookInProgress()->id,
                                        Book::DefaultBookMyArtworks()->id};
    auto books = Content::BooksFilterExtensions::NotEmpty(Library::Books());
    // Books are matched by id rather than by pointer, so it does not matter which object stands
    // for a default book.
    std::erase_if(books, [&](const auto& book) { return std::ranges::count(ignoreDefaultBooks, book->id) > 0; });
    return books;
}

std::shared_ptr<Content::Page> SelectedPage() {
    return Library::Pages().Get(std::uint32_t(Game::GameManager::Instance().SelectedPageId));
}

std::string SelectedPageKey(std::string_view prefix) {
    // With the prefix "page_" and the selected id 12 the key is "page_12".
    return std::string(prefix) + std::to_string(Game::GameManager::Instance().SelectedPageId);
}

} // namespace Progression
