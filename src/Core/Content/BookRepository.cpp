/*
 * Finds books by alias, remembers the special ones, and filters and sorts books for display.
 */
#include "Core/Content/BookRepository.h"

#include <algorithm>

namespace Content {

bool BookRepository::TryToClear(std::string_view alias) {
    const Item book = Get(alias);
    if (book)
        book->Clear();
    return book != nullptr;
}

const BookRepository::Item& BookRepository::MemoizedGet(std::string_view specialAlias) {
    // The keys are views, so their text must outlive the map; the SPECIAL_ALIAS constants do.
    const auto [entry, isNew] = memo.try_emplace(specialAlias);
    if (isNew)
        entry->second = Get(specialAlias);
    return entry->second;
}

std::vector<std::shared_ptr<Book>> BooksFilterExtensions::NotEmpty(const BookRepository& books) {
    // A book whose ids are all unknown to the library counts as empty.
    return books.FindAll([](const Book& book) { return !book.Pages().empty(); });
}

std::vector<std::shared_ptr<Book>>
BooksFilterExtensions::SortedByOrderAndName(std::vector<std::shared_ptr<Book>> books) {
    std::ranges::stable_sort(books, [](const auto& a, const auto& b) {
        // Compared, not subtracted: INT_MAX - 1 minus INT_MIN would overflow.
        if (a->sortPriority != b->sortPriority)
            return a->sortPriority > b->sortPriority;
        return Platform::CompareAlphabetically(a->alias, b->alias) < 0;
    });
    return books;
}

} // namespace Content
