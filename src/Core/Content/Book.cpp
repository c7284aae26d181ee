/*
 * Keeps a book as a list of page ids and turns them into pages only on request. AddPage,
 * RemovePage and Clear change pagesIDs and members together and mark the cached pages stale;
 * Pages() then asks the Library again, on each call, until it finds as many pages as there are
 * ids. After loading, OnAfterDeserialize must run before Contains can be relied on.
 */
#include "Core/Content/Book.h"

#include "Core/Content/Library.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Archive.h"

#include <algorithm>
#include <climits>

namespace Content {

using Platform::Global;

namespace {

// Higher priorities come first: Daily, All and Stories lead, books with the default 0 follow, then
// Rewards and In Progress. Completed and My Artworks tie at INT_MIN, so their aliases decide and
// Completed comes before My Artworks.
struct SpecialBooks {
    std::shared_ptr<Book> daily = std::make_shared<Book>(23, Book::SPECIAL_ALIAS_DAILY, INT_MAX - 1);
    std::shared_ptr<Book> all = std::make_shared<Book>(7, Book::SPECIAL_ALIAS_ALL, INT_MAX - 2);
    std::shared_ptr<Book> stories = std::make_shared<Book>(33, Book::SPECIAL_ALIAS_STORIES, INT_MAX - 3);
    std::shared_ptr<Book> rewards = std::make_shared<Book>(28, Book::SPECIAL_ALIAS_REWARDS, INT_MIN + 2);
    std::shared_ptr<Book> inProgress = std::make_shared<Book>(11, Book::SPECIAL_ALIAS_IN_PROGRESS, INT_MIN + 1);
    std::shared_ptr<Book> completed = std::make_shared<Book>(19, Book::SPECIAL_ALIAS_COMPLETED, INT_MIN);
    std::shared_ptr<Book> myArtworks = std::make_shared<Book>(13, Book::SPECIAL_ALIAS_MY_IMAGES, INT_MIN);
};

} // namespace

const std::shared_ptr<Book>& Book::DefaultBookAll() {
    return Global<SpecialBooks>().all;
}

const std::shared_ptr<Book>& Book::DefaultBookInProgress() {
    return Global<SpecialBooks>().inProgress;
}

const std::shared_ptr<Book>& Book::DefaultBookMyArtworks() {
    return Global<SpecialBooks>().myArtworks;
}

const std::shared_ptr<Book>& Book::DefaultBookCompleted() {
    return Global<SpecialBooks>().completed;
}

const std::shared_ptr<Book>& Book::DefaultBookDaily() {
    return Global<SpecialBooks>().daily;
}

const std::shared_ptr<Book>& Book::DefaultBookRewards() {
    return Global<SpecialBooks>().rewards;
}

const std::shared_ptr<Book>& Book::DefaultBookStories() {
    return Global<SpecialBooks>().stories;
}

Page::Comparer Book::GetPageOrderComparer(const Book* book) {
    const auto is = [book](const std::shared_ptr<Book>& special) { return book && book->id == special->id; };
    // A null book matches none of these and gets AvailabilityComparer. Since the gallery reverses
    // the order, story pages 4 and 9 sort here as 9, 4 and show as 4, 9.
    if (is(DefaultBookStories()))
        return Page::IDComparerInvert;
    if (is(DefaultBookInProgress()) || is(DefaultBookCompleted()) || is(DefaultBookMyArtworks()))
        return Page::SaveGameDateComparer;
    return Page::AvailabilityComparer;
}

std::function<bool(const Book&)> Book::CompareByAlias(std::string alias) {
    return [alias = std::move(alias)](const Book& book) { return book.alias == alias; };
}

std::shared_ptr<Book> Book::MergeHandler(const std::shared_ptr<Book>& stored, const std::shared_ptr<Book>& incoming) {
    // The ids are copied before Clear empties the stored book. Going through AddPage again drops
    // repeats: stored 3, 5, 3 and incoming 5, 9 give 3, 5, 9.
    std::vector<std::uint32_t> ids = stored->pagesIDs;
    ids.insert(ids.end(), incoming->pagesIDs.begin(), incoming->pagesIDs.end());
    stored->Clear();
    for (const std::uint32_t pageId : ids)
        stored->AddPage(pageId);
    return stored;
}

std::string Book::ToString() const {
    return Platform::Format("Book '{0}' Count: {1}", alias, pages.size());
}

const std::vector<std::shared_ptr<Page>>& Book::Pages() const {
    if (!pagesAreCurrent) {
        // An unchanged list is left alone, since a caller may be walking it.
        if (auto found = Library::Pages().Get(pagesIDs); found != pages)
            pages = std::move(found);
        // A missing page may still arrive in a later chunk.
        pagesAreCurrent = pages.size() == pagesIDs.size();
    }
    return pages;
}

void Book::AddPage(std::uint32_t pageId) {
    if (Contains(pageId))
        return;
    pagesIDs.push_back(pageId);
    members.insert(pageId);
    pagesAreCurrent = false;
}

void Book::RemovePage(std::uint32_t pageId) {
    if (!Contains(pageId))
        return;
    // One copy goes from each container: 4, 9, 4 becomes 9, 4, and Contains(4) stays true. Erasing
    // from members by value would drop both copies and put it out of step with the list.
    pagesIDs.erase(std::ranges::find(pagesIDs, pageId));
    members.erase(members.find(pageId));
    pagesAreCurrent = false;
}

void Book::Clear() {
    pagesIDs.clear();
    members.clear();
    pagesAreCurrent = false;
}

void Book::LoadPreviewAsync(int ownerId, Resource::AssetCallback<Platform::GpuTexture> callback) const {
    const auto texture = Library::Textures().Get(textureID);
    // Without a texture record the callback gets null at once, before this returns.
    if (!texture)
        return callback(nullptr);
    const auto resolver = Resource::BundlePathResolver::For(texture->resource.BundleName);
    Resource::VeshResourceLoader::LoadAsync<Platform::GpuTexture>(ownerId, texture->resource, resolver, callback);
}

void Book::Fields(Platform::Archive& field) {
    field("id", id);
    field("pagesIDs", pagesIDs);
    field("textureID", textureID);
    field("alias", alias);
    field("sortPriority", sortPriority);
}

void Book::OnAfterDeserialize() {
    // Fields does not carry members, so without this AddPage would append an id that the list
    // already holds.
    members = std::unordered_multiset<std::uint32_t>(pagesIDs.begin(), pagesIDs.end());
    pagesAreCurrent = false;
}

} // namespace Content
