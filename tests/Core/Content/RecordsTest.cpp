/*
 * Checks the rules that single records apply to themselves: page kind and lock, release date, page
 * order within a book, book order, and the rounding of sprites. Records are parsed from short JSON
 * texts or built directly. Where a rule depends on the date, on save files or on other records, a
 * TestCore supplies the clock, the folder and the library, and has to exist before the record is
 * asked.
 */
#include "Core/Saves/ImageStateManager.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

using Platform::DateTime;
using Platform::FromJson;
using testing::ElementsAre;

TEST(PageRecord, UnknownKindIsCommonAndAnyPrivilegeLiftsTheVideoLock) {
    EXPECT_EQ(FromJson<Page>(R"({"type":0})").Type(), PageType::Common);
    EXPECT_EQ(FromJson<Page>(R"({"type":9})").Type(), PageType::Common);
    EXPECT_EQ(FromJson<Page>(R"({"type":4})").Type(), PageType::Pixel);

    // A page with no flags is locked, and the loop then sets one flag at a time to show that each
    // is enough by itself.
    EXPECT_TRUE(FromJson<Page>("{}").IsLockedByVideo());
    for (const std::string flag : {"free", "completed", "premium", "unlocked"})
        EXPECT_FALSE(FromJson<Page>("{\"" + flag + "\":true}").IsLockedByVideo()) << flag;
}

TEST(PageRecord, ReleaseDateComesFromThePageOrElseFromItsPreviewBundle) {
    struct Row {
        const char* from;
        const char* previewBundle;
        DateTime released;
        bool isNew = false;
        bool isFuture = false;
    };
    // Eight plain digits in the page's own field win over the bundle name; dashes or a missing
    // digit make the field unusable. The bundle name yields its date when something follows the
    // digits, as the x does. With today at 15 March, the 8th is seven days old and still new, the
    // 7th is not, and just the 16th lies in the future.
    const Row rows[] = {
        {"20240229", "content.previews.a20240301x", {2024, 2, 29}},
        {"2024-02-29", "content.previews.a20240301x", {2024, 3, 1}},
        {"2024229", "content.previews.a20240301", DateTime::Min()},
        {"", nullptr, DateTime::Min()},
        {"20240307", nullptr, {2024, 3, 7}},
        {"20240308", nullptr, {2024, 3, 8}, true},
        {"20240315", nullptr, {2024, 3, 15}, true},
        {"20240316", nullptr, {2024, 3, 16}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        const Testing::TestCore game({}, {.now = DateTime(2024, 3, 15), .utcOffset = Platform::TimeSpan::FromHours(9)});
        // The texture is found through the number 11 that the page below also carries. Rows
        // without a bundle add no texture, so they have nothing to fall back on.
        if (row.previewBundle)
            Library::Textures().Add(std::make_shared<Texture>(Texture{11, {"cat", row.previewBundle}}));
        Page page(1, "cat", "cats", 11);
        page.from = row.from;
        page.UpdatePageStatus();
        EXPECT_EQ(page.AvailableFrom, row.released);
        EXPECT_EQ(page.IsNewPicture, row.isNew);
        EXPECT_EQ(page.IsFuturePicture(), row.isFuture);
    }
}

TEST(PageRecord, WorkOnAPageUnlocksAndDatesIt) {
    using ColoringBook::Saves::ImageStateManager;
    Testing::TestCore game({}, {.utcOffset = Platform::TimeSpan::FromHours(2)});
    const auto page = game.AddPage(1);
    // This date would make the page a future one. The saved coloring has to outweigh it.
    page->from = "20300101";
    game.SaveColoring(page);
    // Must follow the save, which would otherwise set its own file time. The file time is UTC, so
    // 10:00 reads as 12:00 at an offset of two hours.
    Platform::Files::SetLastWriteTime(ImageStateManager::GetSaveGamePath(*page), DateTime(2024, 1, 1, 10));

    page->UpdatePageStatus();
    EXPECT_TRUE(page->unlocked && page->HasSavedState && page->notificationScheduled);
    EXPECT_FALSE(page->IsNewPicture || page->IsFuturePicture());
    EXPECT_EQ(ImageStateManager::GetSaveGameDate(*page), DateTime(2024, 1, 1, 12));
}

TEST(BookRecord, EachBookHasItsOwnPageOrder) {
    const Testing::TestCore game;
    // Each page differs in one respect: page 1 has a release date set, page 2 a save, page 3 is
    // completed. Every sort starts from a fresh copy in id order and is stable, so ties keep that
    // order.
    const std::vector pages = {game.AddPage(1), game.AddPage(2), game.AddPage(3)};
    pages[0]->AvailableFrom = DateTime(2024, 1, 1);
    pages[2]->completed = true;
    ColoringBook::Saves::ImageStateManager::RegisterSaveGame(*pages[1], DateTime::Now());
    const auto sortedIds = [&](Page::Comparer order) {
        auto sorted = pages;
        std::ranges::stable_sort(sorted, order);
        return std::vector{sorted[0]->id, sorted[1]->id, sorted[2]->id};
    };

    // Without a book the default order applies, so null is a valid argument here.
    EXPECT_THAT(sortedIds(Book::GetPageOrderComparer(nullptr)), ElementsAre(2, 3, 1));
    EXPECT_THAT(sortedIds(Book::GetPageOrderComparer(Book::DefaultBookStories().get())), ElementsAre(3, 2, 1));
    EXPECT_THAT(sortedIds(Book::GetPageOrderComparer(Book::DefaultBookMyArtworks().get())), ElementsAre(1, 3, 2));
    EXPECT_THAT(sortedIds(Page::AvailabilityComparerWithCompletedAtEnd), ElementsAre(3, 2, 1));
}

TEST(BookRecord, PagesFollowAChangeThatKeepsTheirNumber) {
    const Testing::TestCore game;
    const auto withdrawn = game.AddPage(1);
    Book& all = *Library::Books().BookAll();
    ASSERT_THAT(all.Pages(), ElementsAre(withdrawn));

    // The book swaps one id for another and still has one entry, so a remembered page list cannot
    // be judged current by its length. Page 2 is not in the library yet, hence the empty list, and
    // it must appear once it is added there.
    all.RemovePage(1);
    all.AddPage(2);
    EXPECT_THAT(all.Pages(), testing::IsEmpty());
    const auto late = game.AddPage(2);
    EXPECT_THAT(all.Pages(), ElementsAre(late));
}

TEST(BookRecord, BooksSortByPriorityAndThenAlphabetically) {
    const Testing::TestCore game;
    std::vector<std::string> aliases;
    for (const auto& book : BooksFilterExtensions::SortedByOrderAndName(
             {Book::DefaultBookMyArtworks(), std::make_shared<Book>(1, "Birds"), Book::DefaultBookStories(),
              Book::DefaultBookCompleted(), Book::DefaultBookAll(), Book::DefaultBookInProgress(),
              std::make_shared<Book>(2, "animals"), Book::DefaultBookRewards(), Book::DefaultBookDaily()}))
        aliases.push_back(book->alias);
    // Higher priorities come first, and the two books without a priority of their own fall in the
    // middle. They compare without regard to case: by character code, "Birds" would precede
    // "animals".
    EXPECT_THAT(aliases, ElementsAre("Daily Images", "All", "Stories", "animals", "Birds", "Rewards", "In Progress",
                                     "Completed", "My Artworks"));
}

TEST(SpriteRecord, IsStoredInWholePixels) {
    SpriteRect sprite;
    // Fractions are cut off, not rounded: 10.7 becomes 10 and 64.9 becomes 64.
    sprite.rect = {10.7f, 0.2f, 64.9f, 32};
    EXPECT_EQ(FromJson<SpriteRect>(Platform::ToJson(sprite)).rect, (Platform::Rect{10, 0, 64, 32}));
}

} // namespace
} // namespace Content
