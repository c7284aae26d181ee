#pragma once

#include "Core/Content/Page.h"

#include <functional>
#include <unordered_set>
#include <vector>

namespace Content {

/// A named, ordered group of pages: one tab of the gallery.
class Book {
public:
    static constexpr std::string_view SPECIAL_ALIAS_ALL = "All";
    static constexpr std::string_view SPECIAL_ALIAS_IN_PROGRESS = "In Progress";
    static constexpr std::string_view SPECIAL_ALIAS_MY_IMAGES = "My Artworks";
    static constexpr std::string_view SPECIAL_ALIAS_COMPLETED = "Completed";
    static constexpr std::string_view SPECIAL_ALIAS_DAILY = "Daily Images";
    static constexpr std::string_view SPECIAL_ALIAS_REWARDS = "Rewards";
    static constexpr std::string_view SPECIAL_ALIAS_STORIES = "Stories";
    static constexpr std::string_view SPECIAL_ALIAS_NEW = "New";

    // The books that the game fills itself. Once the library has stored one it reads that back as another instance, so
    // compare with these by id or alias, and get the live ones from Library::Books().
    static const std::shared_ptr<Book>& DefaultBookAll();
    static const std::shared_ptr<Book>& DefaultBookInProgress();
    static const std::shared_ptr<Book>& DefaultBookMyArtworks();
    static const std::shared_ptr<Book>& DefaultBookCompleted();
    static const std::shared_ptr<Book>& DefaultBookDaily();
    static const std::shared_ptr<Book>& DefaultBookRewards();
    static const std::shared_ptr<Book>& DefaultBookStories();

    /// The gallery shows the book in the reverse of this order. The book may be null.
    static Page::Comparer GetPageOrderComparer(const Book* book);

    static std::function<bool(const Book&)> CompareByAlias(std::string alias);
    /// The stored book takes the pages that it lacks, and keeps all else.
    static std::shared_ptr<Book> MergeHandler(const std::shared_ptr<Book>& stored,
                                              const std::shared_ptr<Book>& incoming);

    Book() = default;
    Book(std::uint32_t id, std::string_view alias, int sortPriority = 0)
        : id(id), alias(alias), sortPriority(sortPriority) {}

    [[nodiscard]] std::uint32_t ID() const { return id; }
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] const std::vector<std::uint32_t>& PagesIDs() const { return pagesIDs; }
    [[nodiscard]] bool Contains(std::uint32_t pageId) const { return members.contains(pageId); }
    /// Those that the library has, in the book's order. After a change, the next call alters the list in place.
    [[nodiscard]] const std::vector<std::shared_ptr<Page>>& Pages() const;

    /// Appends it, unless the book has it.
    void AddPage(std::uint32_t pageId);
    void AddPage(const Page& page) { AddPage(page.id); }
    void RemovePage(std::uint32_t pageId);
    void RemovePage(const Page& page) { RemovePage(page.id); }
    void Clear();

    void LoadPreviewAsync(int ownerId, Resource::AssetCallback<Platform::GpuTexture> callback) const;

    void Fields(Platform::Archive& field);
    void OnAfterDeserialize();

    std::uint32_t id = 0;
    std::uint32_t textureID = 0;
    std::string alias;    ///< The name to show, and what makes a downloaded book the same as a stored one.
    int sortPriority = 0; ///< Higher comes first.

private:
    std::vector<std::uint32_t> pagesIDs;
    std::unordered_multiset<std::uint32_t> members; ///< The same ids; a document may list one twice.
    mutable std::vector<std::shared_ptr<Page>> pages;
    mutable bool pagesAreCurrent = false;
};

} // namespace Content
