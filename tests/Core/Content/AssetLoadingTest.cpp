/*
 * Loads textures, sprites and picture data from bundles on a loopback server and checks who
 * receives what, and when a bundle is dropped. A request is made for an owner number, and each
 * owner has to unload what it asked for. Answers may come at once or after some steps of the game,
 * so most tests collect names in a list and wait for a count. Failures arrive as null assets, not
 * as exceptions to the caller.
 */
#include "Core/ApplicationSupport/ContentStatus.h"
#include "Core/Saves/ImageStateManager.h"
#include "Pictures/Serialization/ImageData.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Content::Resource {
namespace {

using ApplicationSupport::ContentStatus;
using ColoringBook::Saves::ImageStateManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Loader = VeshResourceLoader;

/// A server with the bundle "pets", which has the textures "cat" and "dog" and a sprite "cat".
class AssetLoading : public testing::Test, public Platform::Tracked {
protected:
    AssetLoading() {
        Platform::BundleWriter writer;
        writer.AddTexture("cat", Platform::Bitmap(8, 8));
        writer.AddTexture("dog", Platform::Bitmap(8, 8));
        writer.AddSprite("cat", "cat");
        bundle = Platform::AsText(writer.Finish());
        server.Serve("/bundles/pets", bundle);
        ContentStatus::Current().updates.ServerContentUrl = server.Url("/bundles");
    }

    /// Notes the name of what arrives.
    template <class T = Platform::GpuTexture>
    AssetCallback<T> Note() {
        // Bound to the fixture, which is Tracked, so the callback counts as live as long as the
        // test runs. A null asset is noted as "none", which lets failures be checked in the same
        // list.
        return {this, [this](const std::shared_ptr<T>& asset) { arrived.push_back(asset ? asset->Name() : "none"); }};
    }

    void Load(int owner, const ResourceLocation& location, const CancellationToken& cancellation = {}) {
        Loader::LoadAsync(owner, location, BundlePathResolver::For(location.BundleName), cancellation, Note());
    }

    std::vector<std::string> Await(std::size_t count) {
        // Steps until enough has arrived or the limit is reached, then hands over the list and
        // empties it for the next wait. Surplus arrivals are returned too, so an answer that comes
        // twice fails the comparison.
        EXPECT_TRUE(game.StepUntil([&] { return arrived.size() >= count; }, 10));
        return std::exchange(arrived, {});
    }

    static std::shared_ptr<Page> ServerPage(std::uint32_t id, const std::string& preview) {
        // The texture gets the same id as the page, and the page refers to it by that id.
        Library::Textures().Add(std::make_shared<Texture>(Texture{id, {preview, "pets"}}));
        Library::Pages().Add(std::make_shared<Page>(id, preview, "pets", id));
        return Library::Pages().Get(id);
    }

    // Declared before the game and therefore destroyed after it, so the server is still there
    // while the game shuts down.
    Testing::LoopbackServer server;
    Testing::TestCore game;
    std::string bundle;
    std::vector<std::string> arrived;
};

TEST_F(AssetLoading, OneDownloadServesAllInOrderAndTheLastUserUnloadsIt) {
    Load(1, {"dog", "pets"});
    Load(1, {"cat", "pets"});
    Load(2, {"fish", "pets"});
    // The bundle has no "fish", so the third request gets nothing, although the download itself
    // succeeded.
    EXPECT_THAT(Await(3), ElementsAre("dog", "cat", "none"));
    EXPECT_EQ(server.Count("/bundles/pets"), 1);

    Load(1, {"cat", "pets"});
    EXPECT_THAT(std::exchange(arrived, {}), ElementsAre("cat")) << "a loaded bundle answers at once";
    Loader::UnloadResource(1, {"cat", "pets"});
    Loader::UnloadResource(1, {"dog", "pets"});
    // Both textures of owner 1 are released, yet owner 2 still holds the bundle through its
    // request for "fish". A request that finds no asset in a loaded bundle has to be unloaded like
    // any other.
    EXPECT_EQ(game.log.Count("UNLOADED BUNDLE"), 0);
    Loader::UnloadResource(2, {"fish", "pets"});
    EXPECT_EQ(game.log.Count("UNLOADED BUNDLE"), 1);
    // A second unload of the same thing only logs.
    Loader::UnloadResource(2, {"fish", "pets"});
    EXPECT_EQ(game.log.Count("Resource for unloading not found=2_pets/fish"), 1);

    server.Stop();
    Load(1, {"cat", "pets"});
    EXPECT_THAT(Await(1), ElementsAre("cat")) << "from the disk cache";
}

TEST_F(AssetLoading, WaiterThatIsCancelledOrGoneGetsNothingAndHoldsNothing) {
    const auto page = ServerPage(1, "cat");
    CancellationTokenSource source;
    page->LoadPreviewAsync(1, source.Token(), Note());
    {
        // Dies at the end of the block, before any answer can come, so its callbacks must never
        // run. The token of the request above is cancelled later, when the download is already
        // under way.
        const Tracked gone;
        page->LoadPreviewAsync(2, {}, {&gone, [] { FAIL(); }});
        page->LoadImageDataAsync<Platform::GpuTexture>(3, {&gone, [] { FAIL(); }});
    }
    Load(4, {"dog", "pets"});
    source.Cancel();

    EXPECT_THAT(Await(1), ElementsAre("dog"));
    // The flags are set by an arrival, and for this page nothing arrived.
    EXPECT_FALSE(page->hasCachedPreview || page->hasCachedImageData);
    Loader::UnloadResource(4, {"dog", "pets"});
    // One unload by owner 4 is enough to drop the bundle, which proves that owners 1, 2 and 3 hold
    // nothing.
    EXPECT_EQ(game.log.Count("UNLOADED BUNDLE"), 1);
}

TEST_F(AssetLoading, ReleaseFromTheCallbackDoesNotTakeTheBundleFromTheNextWaiter) {
    const ResourceLocation cat{"cat", "pets"};
    // When this callback runs, owner 2 has not been served yet. If only served owners counted as
    // users, the unload would drop the bundle just before owner 2 gets its texture.
    Loader::LoadAsync<Platform::GpuTexture>(1, cat, BundlePathResolver::AsCommonContent,
                                            {this, [&] { Loader::UnloadResource(1, cat); }});
    Load(2, cat);
    EXPECT_THAT(Await(1), ElementsAre("cat"));
}

TEST_F(AssetLoading, EveryFailureDeliversNoneAndCanBeTriedAgain) {
    server.Serve("/bundles/rubbish", "<html>");
    Load(1, {"cat", "rubbish"});
    Load(1, {"cat", "missing"});
    Load(2, {"cat", "missing"});
    // Two owners wait for the same failed download, and each must get its own answer.
    EXPECT_THAT(Await(3), ElementsAre("none", "none", "none"));

    ContentStatus::Current().updates.ServerContentUrl = "";
    Load(1, {"cat", "pets"});
    Load(1, {"cat", "pets"});
    EXPECT_THAT(Await(2), ElementsAre("none", "none"));
    EXPECT_FALSE(Loader::GetProgressDownloading("pets"));

    ContentStatus::Current().updates.ServerContentUrl = server.Url("/bundles");
    // Runs inside the callback of the failure. The new request must start a fresh download and not
    // join the one that is just failing, or "cat" would never arrive.
    const auto retry = [this] {
        server.Serve("/bundles/missing", bundle);
        Load(1, {"cat", "missing"});
    };
    Loader::LoadAsync<Platform::GpuTexture>(1, {"cat", "missing"}, BundlePathResolver::AsCommonContent, {this, retry});
    EXPECT_THAT(Await(1), ElementsAre("cat"));
}

TEST_F(AssetLoading, ServerCannotNameAFileOfThePlayer) {
    // The file holds a valid bundle, so "none" can only mean that the name was refused and not
    // that the content was unreadable.
    const std::string file = game.WriteFile("streaming/content.secret", bundle);
    // Creates the folder that the last name passes through, so that its path really leads to the
    // file.
    game.WriteFile("streaming/Bundles/content.folder/x", "");
    for (const std::string& name : {file, "file://" + file, server.Url("/bundles/pets"), std::string("x/%2e%2e/pets"),
                                    std::string("content.folder/../../content.secret")}) {
        Load(1, {"cat", name});
        EXPECT_THAT(Await(1), ElementsAre("none")) << name;
    }

    // Here the name is in order but the server address points at a local folder. The bundle is
    // there and must still not be read.
    game.WriteFile("pets", bundle);
    ContentStatus::Current().updates.ServerContentUrl = "file://" + game.folder.Path().string();
    Load(1, {"cat", "pets"});
    EXPECT_THAT(Await(1), ElementsAre("none"));
    // The full address in the list of names must not have caused a request either.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AssetLoading, ProgressShowsOnlyDuringTheDownload) {
    const std::string url = ServerPage(1, "cat")->GetImageDataUrl();
    // This reply stops part of the way until Release is called, which holds the download still
    // while its progress is read.
    server.Serve("/bundles/pets", {.body = bundle, .manner = Testing::LoopbackServer::Reply::Manner::Halting});
    EXPECT_FALSE(Loader::GetProgressDownloading(url));
    Load(1, {"cat", "pets"});
    // A progress of 0 differs from the empty result above: the download is known but has brought
    // nothing yet.
    EXPECT_EQ(Loader::GetProgressDownloading(url), 0);
    EXPECT_TRUE(game.StepUntil([&] { return Loader::GetProgressDownloading(url) > 0.4f; }, 5));
    server.Release();
    Await(1);
    EXPECT_FALSE(Loader::GetProgressDownloading(url));
}

TEST_F(AssetLoading, PictureDataMarksItsPageAtOnceAndGoesWithItsBundle) {
    using ColoringBook::Serialization::ImageAsset;
    const auto page = game.AddPage(1);
    page->hasCachedImageData = false;
    // Saves the page with the flag off, so the true found in the file below must come from the
    // load.
    Library::Save(Shelf::Pages);

    page->LoadImageDataAsync<ImageAsset>(1, Note<ImageAsset>());
    EXPECT_THAT(Await(1), ElementsAre("page1"));
    EXPECT_THAT(Platform::Files::ReadText(game.folder / "data/Repositories/default_page_repository.json"),
                testing::HasSubstr(R"("hasCachedImageData":true)"));
    EXPECT_TRUE(page->CachedImageData());
    Loader::UnloadAllBundles(true);
    // The page does not keep the data alive: when the bundle goes, the data goes too.
    EXPECT_FALSE(page->CachedImageData());
}

TEST_F(AssetLoading, BurstOfNewPreviewsWritesThePagesOnce) {
    const auto writes = std::make_shared<int>();
    // The hook meant for failing writes serves as a counter here, and returning false lets every
    // write through. Only the rename onto the page file is counted, so one complete write counts
    // once. The hook shares ownership of the counter and does not depend on this function's
    // locals.
    Platform::Files::FailWrites([writes](auto step, const auto& file) {
        *writes += step == Platform::Files::WriteStep::Rename && file.filename() == "default_page_repository.json";
        return false;
    });
    for (std::uint32_t id = 1; id <= 20; ++id)
        ServerPage(id, "cat")->LoadPreviewAsync(1, {}, Note());
    Await(20);
    // The write is put off so that it can gather all twenty pages; this steps past the delay.
    game.StepSeconds(1.1f);
    EXPECT_EQ(*writes, 1);

    ServerPage(21, "cat")->LoadPreviewAsync(1, {}, Note());
    // The restart comes before the delay has run out, so the waiting write must be finished on the
    // way down.
    game.Restart();
    EXPECT_TRUE(Library::Pages().Get(21)->hasCachedPreview);
}

TEST_F(AssetLoading, OwnerReleasesThePreviewThatItReallyHolds) {
    const auto page = game.AddPage(1);
    page->LoadPreviewAsync(1, {}, Note());
    Await(1);
    // From here on the preview comes from the saved coloring and no longer from the bundle, so
    // owners 1 and 2 hold different things.
    game.SaveColoring(page);
    std::weak_ptr<Platform::GpuTexture> saved;
    page->LoadPreviewAsync(2, {}, {this, [&](const auto& texture) { saved = texture; }});
    EXPECT_EQ(saved.lock()->Name(), "Page Preview = 'content.page1/page1'");

    // False, as owner 1 never held the saved picture. Its hold on the bundle's texture must be
    // released all the same.
    EXPECT_FALSE(page->UnloadPreview(1));
    EXPECT_FALSE(Loader::IsResourceUsed(1, *page->PreviewResource()));
    // With the file gone, the unload can only go by what the owner was given and not by what lies
    // on the disk.
    Platform::Files::Delete(ImageStateManager::GetPreviewPath(*page));
    EXPECT_TRUE(page->UnloadPreview(2));
    // The test keeps just a weak pointer, so owner 2 was the last to hold the texture.
    EXPECT_TRUE(saved.expired());
}

TEST_F(AssetLoading, MissingOrDamagedPreviewIsNone) {
    const auto page = game.AddPage(1);
    Library::Textures().Remove(page->textureID);
    page->LoadPreviewAsync(1, {}, Note());

    game.SaveColoring(page);
    game.WriteFile(ImageStateManager::GetPreviewPath(*page), "no picture");
    page->LoadPreviewAsync(1, {}, Note());
    // Both answers are there without a single step of the game, and the two failures log one
    // exception between them.
    EXPECT_THAT(arrived, ElementsAre("none", "none"));
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    EXPECT_FALSE(page->UnloadPreview(1));
}

TEST_F(AssetLoading, BooksStickersAndSpritesFindTheirAssets) {
    // Shows three ways to an asset: the book goes through a texture id, the sprite cuts a
    // rectangle out of that texture, and the sticker names its sprite in the bundle directly.
    Library::AddChunkFromJSON(R"({
        "Textures": [{"id":1,"resource":{"BundleName":"pets","ResourceName":"dog"}}],
        "Books": [{"id":1,"alias":"Pets","textureID":1}],
        "Sprites": [{"id":1,"textureID":1,"xMin":1,"yMin":2,"width":3,"height":4}],
        "Stickers": [{"id":1,"sprite":{"BundleName":"pets","ResourceName":"cat"}}]})");
    std::shared_ptr<Platform::Sprite> cut;
    const AssetCallback<Platform::Sprite> keep(this, [&](const auto& sprite) { cut = sprite; });
    Library::Sprites().Get(1)->LoadSpriteAsync(1, keep);
    Library::Books().Get("Pets")->LoadPreviewAsync(1, Note());
    Library::Stickers().Get(1)->LoadSpriteAsync(1, Note<Platform::Sprite>());
    // The cut sprite goes to its own callback, which adds no name, so two arrivals are expected
    // from three requests.
    EXPECT_THAT(Await(2), ElementsAre("dog", "cat"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->rect, (Platform::Rect{1, 2, 3, 4}));

    Loader::UnloadAllBundles(true);
    // Holding the sprite keeps it alive beyond its bundle, and the next request must return that
    // same object instead of cutting a new one.
    const auto first = std::exchange(cut, nullptr);
    Library::Sprites().Get(1)->LoadSpriteAsync(1, keep);
    EXPECT_EQ(cut, first);
}

} // namespace
} // namespace Content::Resource
