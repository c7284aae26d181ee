/*
 * Maps the catalog to its fields and checks that its ids and names can live together. The check
 * passes one set of claims through all the lists, so a page in a book also clashes with one in a
 * story or among the daily pages. It changes nothing in the catalog, and throws at the first value
 * that is out of range, reserved or already taken.
 */
#include "Publish/Catalog.h"

#include "Picture/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace ContentTool {

using namespace Platform;

namespace {

/// The game makes these books itself.
constexpr int RESERVED_BOOK_IDS[] = {7, 11, 13, 19, 23, 28, 33};
constexpr std::string_view RESERVED_BOOK_NAMES[] = {"All",          "In Progress", "My Artworks", "Completed",
                                                    "Daily Images", "Rewards",     "Stories"};
/// The id of its texture must still fit 32 bits.
constexpr int LARGEST_PAGE_ID = 400'000'000;

/// Hands out each id or name of a kind once.
class Claims {
public:
    template <class T>
    void Claim(std::string_view kind, const T& value) {
        // The kind is part of the entry, so a book and a story may both have the id 5, while two
        // books may not. The insertion reports whether the entry was new.
        if (const std::string claim = fmt::format("{} {}", kind, value); !taken.insert(claim).second)
            throw DataError(fmt::format("the {} is used twice", claim));
    }

    void ClaimPages(const std::vector<Catalog::Page>& pages) {
        for (const Catalog::Page& page : pages) {
            // Aliases share one kind across the catalog, so "owl.svg" and "owl.nidf" clash even in
            // different folders.
            const std::string alias = page.Alias();
            if (page.id < 1 || page.id > LARGEST_PAGE_ID)
                throw DataError(fmt::format("{} needs an id from 1 to {}", page.file, LARGEST_PAGE_ID));
            // The alias becomes part of file names and addresses.
            if (alias.empty() || alias.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != alias.npos)
                throw DataError(fmt::format("\"{}\" must be named in a-z, digits, - and _", page.file));
            Claim("alias", alias);
            // Withdrawing a page also removes the texture with the page's own id.
            Claim("page or texture id", page.id);
            // Page 12 has the texture 121, so no page may have the id 121 beside it. The largest
            // page id gives 4,000,000,001, which is still below the 4,294,967,295 that unsigned 32
            // bits can hold.
            Claim("page or texture id", page.TextureID());
        }
    }

    // Claims the id and the pages but not the name, because whether a name may be repeated depends
    // on which list the book is in.
    void ClaimBook(const Catalog::Series& book) {
        if (book.id < 1 || std::ranges::count(RESERVED_BOOK_IDS, book.id))
            throw DataError(fmt::format("the book id {} is reserved", book.id));
        if (book.name.empty() || std::ranges::count(RESERVED_BOOK_NAMES, book.name))
            throw DataError(fmt::format("the book name \"{}\" is reserved", book.name));
        Claim("book id", book.id);
        ClaimPages(book.pages);
    }

private:
    std::set<std::string> taken;
};

} // namespace

std::string Catalog::Page::Alias() const {
    return AssetName(file);
}

void Catalog::Page::Fields(Archive& field) {
    field("id", id);
    field("file", file);
    field("free", free);
    field("label", label);
    field("from", from);
}

// The ids come in the order in which the catalog lists the pages.
std::vector<int> Catalog::Series::PageIDs() const {
    std::vector<int> ids;
    std::ranges::transform(pages, std::back_inserter(ids), &Page::id);
    return ids;
}

void Catalog::Series::Fields(Archive& field) {
    field("id", id);
    field("name", name);
    field("pages", pages);
}

void Catalog::Sticker::Fields(Archive& field) {
    field("id", id);
    field("pack", pack);
    field("file", file);
}

void Catalog::Fields(Archive& field) {
    field("builtInBooks", builtInBooks);
    field("books", books);
    field("stories", stories);
    field("daily", daily);
    field("stickers", stickers);
    field("withdrawnPages", withdrawnPages);
}

void Catalog::OnAfterDeserialize() const {
    // A single object has to serve all the lists below; one for each list would miss the clashes
    // between them.
    Claims claims;
    for (const Series& book : builtInBooks) {
        claims.ClaimBook(book);
        claims.Claim("book name", book.name);
    }
    // A book on the site may repeat a name: the game then adds its pages to that book.
    for (const Series& book : books)
        claims.ClaimBook(book);
    for (const Series& story : stories) {
        // Story names are not checked, neither against each other nor against the reserved names
        // of books.
        claims.Claim("story id", story.id);
        claims.ClaimPages(story.pages);
    }
    claims.ClaimPages(daily);
    for (const Sticker& sticker : stickers)
        claims.Claim("sticker id", sticker.id);
    // These share a kind with the live pages and their textures, so an id that is still in use
    // cannot be withdrawn, nor can one be listed twice.
    for (const int id : withdrawnPages)
        claims.Claim("page or texture id", id);
}

} // namespace ContentTool
