/*
 * Drives the content library through whole cycles: JSON comes in by the update calls, Save writes
 * it to files under data/Repositories, and Restart makes the library read them again. The first
 * group of tests compares those files byte for byte, so key order and number formats are part of
 * what is fixed here. The later groups check how new content merges with what is already held, and
 * how the sticker index is built from the shelves. The library is reached through static calls, so
 * each test creates its own TestCore before touching it.
 */
#include "Core/Content/Stickers/StickerWizard.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

using namespace Platform::Files;
using testing::ElementsAre;

class ContentLibraryFiles : public testing::Test {
protected:
    // Builds the name that shelf files share, so "page" gives default_page_repository.json. The
    // daily list does not follow this pattern and is spelled out where it is checked.
    [[nodiscard]] Path FileOf(const std::string& kind) const {
        return game.folder / "data/Repositories" / ("default_" + kind + "_repository.json");
    }

    Testing::TestCore game;
};

TEST_F(ContentLibraryFiles, HaveExactlyTheseKeysInThisOrderAndReadBack) {
    // The input carries edge cases: 4294967295 is the largest unsigned 32-bit id, the key
    // "unknown" and the null page must leave no trace in the output, and the textures arrive out
    // of order.
    Library::AddChunkFromJSON(R"({
        "Pages": [{"alias":"owl","id":4294967295,"resource":{"ResourceName":"r","BundleName":"b"},"unknown":1}, null],
        "Textures": [{"id":5}, {"id":1}], "Sprites": [{"id":2,"width":8}], "Stickers": [{"id":3,"packId":-1}]})");
    Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":2},{"id":1}]})");
    Library::UpdateStoriesFromJSON(R"([{"expiration":9007199254740993,"pages":[7],"id":1}])");
    Library::Save(Shelf::All);
    game.Restart();
    // The second save prints what was read back from disk, so the texts below cover reading as
    // well as writing. A field lost in either direction would show up as a default value.
    Library::Save(Shelf::All);

    const std::string nowhere = R"({"BundleName":"","ResourceName":""})";
    EXPECT_EQ(ReadText(FileOf("page")),
              R"({"values":[{"id":4294967295,"type":0,"free":false,"unlocked":false,"premium":false,)"
              R"("futurePicture":false,"notificationScheduled":false,"completed":false,)"
              R"("resource":{"BundleName":"b","ResourceName":"r"},"hasCachedImageData":false,"hasCachedPreview":false,)"
              R"("textureID":0,"challengePrize":false,"alias":"owl","from":"","label":"","HasSavedState":false}]})");
    // All and Daily Images are written with empty page lists although a page and two daily images
    // are known, so their contents are not taken from this file. The priorities sit at the ends of
    // the int range, which leaves room between them for other books.
    EXPECT_EQ(ReadText(FileOf("book")),
              R"({"values":[{"id":7,"pagesIDs":[],"textureID":0,"alias":"All","sortPriority":2147483645},)"
              R"({"id":13,"pagesIDs":[],"textureID":0,"alias":"My Artworks","sortPriority":-2147483648},)"
              R"({"id":23,"pagesIDs":[],"textureID":0,"alias":"Daily Images","sortPriority":2147483646}]})");
    // Textures came in as 5, 1 and are written as 1, 5: the shelf is stored by ascending id.
    EXPECT_EQ(ReadText(FileOf("texture")),
              R"({"values":[{"id":1,"resource":)" + nowhere + R"(},{"id":5,"resource":)" + nowhere + "}]}");
    EXPECT_EQ(ReadText(FileOf("sprite")),
              R"({"values":[{"id":2,"textureID":0,"xMin":0,"yMin":0,"width":8,"height":0}]})");
    EXPECT_EQ(ReadText(FileOf("sticker")), R"({"values":[{"id":3,"packId":-1,"geometry":)" + nowhere +
                                               R"(,"mainTexture":)" + nowhere + R"(,"previewTexture":)" + nowhere +
                                               R"(,"sprite":)" + nowhere + "}]}");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the expiration has to stay an
    // integer all the way through.
    EXPECT_EQ(ReadText(FileOf("stories")),
              R"({"values":[{"id":1,"name":"","pages":[7],"expiration":9007199254740993}]})");
    // Unlike the shelves, the daily list keeps the order in which it was received.
    EXPECT_EQ(ReadText(game.folder / "data/Repositories/daily.json"), R"({"dailyPages":[{"id":2},{"id":1}]})");
    EXPECT_FALSE(Library::PageIsStories(7)) << "only the server's list makes a page an episode";
}

TEST_F(ContentLibraryFiles, SaveWritesOnlyTheChosenShelves) {
    Library::Save(Shelf::Pages | Shelf::Books);
    EXPECT_THAT(List(game.folder / "data/Repositories"), ElementsAre(FileOf("book"), FileOf("page")));
}

TEST_F(ContentLibraryFiles, FailedWriteKeepsTheOldFileAndTheOtherShelvesAreStillSaved) {
    game.AddPage(1);
    Library::AddChunkFromJSON(R"({"Pages":[{"id":2}],"Textures":[{"id":2}]})");
    // Fails just the Write step of the page file, so the other shelves meet a working disk during
    // the same Save.
    FailWrites([this](WriteStep step, const Path& file) { return step == WriteStep::Write && file == FileOf("page"); });
    Library::Save(Shelf::All);
    // The failure is logged instead of leaving Save as an exception, which lets the remaining
    // shelves be written.
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);

    game.Restart();
    // Two pages were in memory when the save failed. Finding one shows that the earlier file was
    // read, while texture 2 from the same save did arrive.
    EXPECT_EQ(Library::Pages().All().size(), 1u);
    EXPECT_TRUE(Library::Textures().Get(2));
}

TEST_F(ContentLibraryFiles, WriteSoonReprintsTheChangedNewAndReplacedPagesAndKeepsTheRest) {
    for (std::uint32_t id = 1; id <= 4; ++id)
        game.AddPage(id);
    Library::Save(Shelf::Pages);
    const auto written = [this] { return ReadText(FileOf("page")); };
    const auto beforeChange = written();

    Library::Pages().Get(2)->label = "changed";
    // Just page 2 is named, yet the delayed write must also pick up the removals and additions
    // that follow before it runs. Page 4 is the one left untouched.
    Library::SavePagesSoon(*Library::Pages().Get(2));
    Library::Pages().Remove(1);
    Library::Pages().Remove(3);
    // Removing and adding the same id swaps the object behind it, so text printed earlier for page
    // 3 must not be reused.
    Library::Pages().Add(std::make_shared<Page>(3, "replaced", "b", 0));
    Library::Pages().Add(std::make_shared<Page>(5, "new", "b", 0));
    // Lets enough time pass for the delayed write to reach the disk before the file is read.
    game.StepSeconds(1.1f);
    const auto soon = written();

    Library::Save(Shelf::Pages);
    EXPECT_EQ(soon, written()) << "the same bytes as a whole save";
    EXPECT_NE(soon, beforeChange);
    game.Restart();
    EXPECT_EQ(Library::Pages().Get(2)->label, "changed");
    EXPECT_FALSE(Library::Pages().Get(1));
    EXPECT_EQ(Library::Pages().Get(3)->resource.ResourceName, "replaced");
    EXPECT_TRUE(Library::Pages().Get(5));
}

TEST_F(ContentLibraryFiles, UnreadableFileIsEmptyAndCompletedIsClearedAtEveryStart) {
    // One repeated id makes the whole page file count as unreadable, rather than dropping just the
    // second entry. The files are written before the library is first asked for anything, and no
    // restart follows, so this relies on loading at first use.
    game.WriteFile(FileOf("page"), R"({"values":[{"id":1},{"id":1}]})");
    game.WriteFile(FileOf("book"), R"({"values":[{"id":19,"alias":"Completed","pagesIDs":[1]},
                                                 {"id":13,"alias":"My Artworks","pagesIDs":[2,2,1]}]})");
    EXPECT_TRUE(Library::Pages().All().empty());
    EXPECT_TRUE(Library::Books().Completed()->PagesIDs().empty());
    // Repeated page ids within a book are reduced to their first occurrence: 2, 2, 1 becomes 2, 1.
    EXPECT_THAT(Library::Books().MyImages()->PagesIDs(), ElementsAre(2, 1));
    EXPECT_FALSE(Library::Books().Stories());
}

TEST(LibraryUpdate, ChunkMergesBooksByAliasAndChangesNoKnownRecord) {
    const Testing::TestCore game;
    game.AddPage(12)->completed = true;
    Library::AddChunkFromJSON(R"({"Books":[{"id":40,"alias":"Animals","sortPriority":1,"pagesIDs":[3,1,3]}]})");
    // Animals is matched by alias, so its id 40 and priority 1 stay and just the new pages are
    // appended: 3, 1 plus 5, 7. Birds is a new alias but brings id 40, which is taken, and is
    // therefore left out.
    Library::AddChunkFromJSON(R"({"Pages":[{"id":12}], "Books":[
        {"id":500,"alias":"Animals","sortPriority":2,"pagesIDs":[5,1,7]}, {"id":40,"alias":"Birds"}]})");

    const auto animals = Library::Books().Get("Animals");
    EXPECT_THAT(animals->PagesIDs(), ElementsAre(3, 1, 5, 7));
    EXPECT_EQ(animals->id, 40u);
    EXPECT_EQ(animals->sortPriority, 1);
    EXPECT_FALSE(Library::Books().Get("Birds"));
    EXPECT_TRUE(Library::Pages().Get(12)->completed);
    EXPECT_EQ(game.log.Count("Content.Page with ID 12 already exists!"), 1);
    // Animals lists four page ids, but none of those pages is in the library, so it counts as
    // empty. All holds page 12.
    EXPECT_THAT(BooksFilterExtensions::NotEmpty(Library::Books()), ElementsAre(Library::Books().BookAll()));
}

TEST(LibraryUpdate, BrokenDocumentIsLoggedAndTheLibraryKeepsWhatItHad) {
    Testing::TestCore game;
    Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":1}]})");
    // The last text starts with a complete story and then breaks off. Page 1 must still not become
    // a story page, so nothing may be applied before the whole text has been read.
    for (const char* text : {"", "null", "7", R"([{"id":1,"pages":[1]},)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Library::AddChunkFromJSON(text));
        EXPECT_FALSE(Library::UpdateDailyImagesFromJSON(text));
        EXPECT_FALSE(Library::UpdateStoriesFromJSON(text));
        // One exception for each of the three calls. Taking them here keeps the count separate for
        // each text.
        EXPECT_EQ(game.log.TakeExceptions().size(), 3u);
    }
    EXPECT_TRUE(Library::PageIsDaily(1));
    EXPECT_FALSE(Library::PageIsStories(1));

    // Unusable entries do not spoil the list: stories 1 and 2 are kept, and the entry without
    // pages does not become the last one. Page 11 belongs to both stories, and the later one wins.
    Library::UpdateStoriesFromJSON(R"([{"id":1,"pages":[10,11]}, null, {"id":2,"pages":[11]}, {"id":[]}, {"id":4}])");
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    EXPECT_EQ(Library::Comics().GetLast()->id, 2u);
    EXPECT_EQ(Library::Comics().GetStoriesFromPageId(11)->id, 2u);
}

TEST(LibraryUpdate, MyArtworksTakesNeitherStoryNorDailyPages) {
    const Testing::TestCore game;
    game.AddPage(1)->MarkAsDaily();
    game.AddPage(2)->MarkAsStories();
    game.AddPage(3);
    // Page 3 is completed twice to show that it is entered once.
    for (const std::uint32_t id : {1, 2, 3, 3})
        Library::TryToCompletePage(*Library::Pages().Get(id));
    EXPECT_THAT(Library::Books().MyImages()->PagesIDs(), ElementsAre(3));
}

TEST(StickerIndex, PacksKeepTheOrderOfTheirFirstStickers) {
    const Testing::TestCore game;
    // By ascending id the stickers belong to packs 2, 1, 2, so pack 2 comes first because sticker
    // 1 is in it. Sorting packs by number would put pack 1 in front.
    Library::AddChunkFromJSON(R"({"Stickers":[{"id":3,"packId":2},{"id":2,"packId":1},{"id":1,"packId":2}]})");
    StickerWizard& index = StickerWizard::Instance();
    index.Update();
    // The second call must rebuild the index, not append to it, or each sticker would be listed
    // twice.
    index.Update();

    EXPECT_THAT(index.Stickers(), ElementsAre(index.GetSticker(1), index.GetSticker(2), index.GetSticker(3)));
    EXPECT_EQ(index.StickerPacks().begin()->first, 2);
    EXPECT_THAT(index.GetStickerPack(2)->Stickers, ElementsAre(index.GetSticker(1), index.GetSticker(3)));
    EXPECT_FALSE(index.GetSticker(4) || index.GetStickerPack(3));
}

} // namespace
} // namespace Content
