#pragma once

#include "Core/Content/Book.h"
#include "Core/Content/Repository/AbstractRepository.h"

#include <map>

namespace Content {

class BookRepository : public Repository::AbstractRepository<Book> {
public:
    using AbstractRepository::Get;
    [[nodiscard]] Item Get(std::string_view alias) const { return Find(Book::CompareByAlias(std::string(alias))); }

    /// Empties the book with that alias. Returns whether there is one.
    bool TryToClear(std::string_view alias);

    // The special books. Each is looked up once, and one that was missing then stays null for the run.
    const Item& BookAll() { return MemoizedGet(Book::SPECIAL_ALIAS_ALL); }
    const Item& InProgress() { return MemoizedGet(Book::SPECIAL_ALIAS_IN_PROGRESS); }
    const Item& Completed() { return MemoizedGet(Book::SPECIAL_ALIAS_COMPLETED); }
    const Item& MyImages() { return MemoizedGet(Book::SPECIAL_ALIAS_MY_IMAGES); }
    const Item& Daily() { return MemoizedGet(Book::SPECIAL_ALIAS_DAILY); }
    const Item& Challenges() { return MemoizedGet(Book::SPECIAL_ALIAS_REWARDS); }
    const Item& Stories() { return MemoizedGet(Book::SPECIAL_ALIAS_STORIES); }

private:
    const Item& MemoizedGet(std::string_view specialAlias);

    std::map<std::string_view, Item> memo;
};

namespace BooksFilterExtensions {

std::vector<std::shared_ptr<Book>> NotEmpty(const BookRepository& books);
/// By priority, highest first, and then alphabetically.
std::vector<std::shared_ptr<Book>> SortedByOrderAndName(std::vector<std::shared_ptr<Book>> books);

} // namespace BooksFilterExtensions

} // namespace Content
