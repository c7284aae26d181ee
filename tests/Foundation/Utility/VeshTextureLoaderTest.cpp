/*
 * Tests the shared texture cache behind VeshTextureLoader with a loopback HTTP server and an
 * engine that the test steps by hand. A download finishes only while the engine is stepped, so
 * what a test does between Load and the next StepUntil happens before arrival. Each User loads
 * under its own id and records textures and errors. It keeps weak pointers, so that the loader
 * alone decides how long a texture lives.
 */
#include "Foundation/Utility/VeshTextureLoader.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Support/Platform/LoopbackServer.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using Utility::VeshTextureLoader;

class SharedTexture : public testing::Test {
protected:
    struct User : Platform::Tracked {
        void Load(const std::string& url) {
            VeshTextureLoader::Load(url, id, {this, [this](const auto& arrived) { textures.push_back(arrived); }},
                                    {this, [this] { ++errors; }}, true);
        }

        int id = Platform::NextInstanceId();
        std::vector<std::weak_ptr<Platform::GpuTexture>> textures;
        int errors = 0;
    };

    SharedTexture() { server.Serve("/a.png", std::string(Platform::AsText(EncodePng(Platform::Bitmap(3, 2))))); }

    bool Logs(std::string_view text) {
        return engine.StepUntil([&] { return engine.log.Count(text) > 0; });
    }

    Testing::LoopbackServer server;
    Testing::TestEngine engine;
    const std::string url = server.Url("/a.png");
    User first, second, third;
};

TEST_F(SharedTexture, IsDownloadedOnceAndGoesWithItsLastOwner) {
    first.Load(url);
    // A repeated Load under the same id adds neither a second callback nor a second owner: one
    // texture arrives, and one unload releases it.
    first.Load(url);
    second.Load(url);
    ASSERT_TRUE(Logs("VeshTextureLoader Loaded: "));
    // The texture is already there, so the callback has run by the time Load returns; the checks
    // below take no further step.
    third.Load(url);

    ASSERT_EQ(first.textures.size(), 1u);
    const std::weak_ptr texture = first.textures[0];
    EXPECT_EQ(texture.lock()->Name(), "VeshTextureLoader " + url);
    EXPECT_EQ(second.textures.at(0).lock(), texture.lock());
    EXPECT_EQ(third.textures.at(0).lock(), texture.lock());

    VeshTextureLoader::UnloadTexture(url, first.id);
    VeshTextureLoader::UnloadTexture(url, second.id);
    // Three ids own the texture. The first unload leaves two owners and the second leaves one, so
    // the texture must survive until the third.
    EXPECT_EQ(engine.log.Count(fmt::format("id={} force=False owners=1", second.id)), 1);
    EXPECT_FALSE(texture.expired());
    VeshTextureLoader::UnloadTexture(url, third.id);
    EXPECT_TRUE(texture.expired());

    first.Load(url);
    ASSERT_TRUE(engine.StepUntil([&] { return first.textures.size() == 2; }));
    // The count is still 1 although the texture was destroyed and loaded again, so the second load
    // did not ask the server.
    EXPECT_EQ(server.Count("/a.png"), 1);
    VeshTextureLoader::UnloadAllTexture();
    EXPECT_TRUE(first.textures[1].expired());
}

TEST_F(SharedTexture, ReceiverThatIsGoneIsNotCalled) {
    auto tile = std::make_unique<Platform::Tracked>();
    VeshTextureLoader::Load(url, 1, {tile.get(), [] { ADD_FAILURE(); }}, true);
    // This load of the same address shows when the texture has arrived; without it the test could
    // end before the dead receiver's turn.
    second.Load(url);
    tile.reset();
    EXPECT_TRUE(engine.StepUntil([&] { return !second.textures.empty(); }));
}

TEST_F(SharedTexture, UnloadingBeforeArrivalDropsItUnlessSomeoneAsksAgain) {
    first.Load(url);
    VeshTextureLoader::UnloadTexture(url, first.id);
    // Nobody owns the entry when the download ends, so the arriving texture is dropped.
    ASSERT_TRUE(Logs("Already Unlodaed"));

    first.Load(url);
    VeshTextureLoader::UnloadTexture(url, first.id);
    // The second user asks while the abandoned download is still under way, and gets the texture
    // that the first no longer wants.
    second.Load(url);
    ASSERT_TRUE(Logs("Replace Loaded Texture"));
    EXPECT_EQ(engine.log.Count("Try destroy used Resource, skiped"), 2);
    EXPECT_TRUE(first.textures.empty());
    EXPECT_FALSE(second.textures.back().expired());
}

TEST_F(SharedTexture, EveryUnusableUrlTakesTheFailurePath) {
    server.Serve("/junk.png", "junk");
    const std::string file = engine.WriteFile("a.png", Platform::AsText(EncodePng(Platform::Bitmap(1, 1))));
    // In order: an empty address, a bare name, a local file without a scheme, a missing page, and
    // a body that is not an image.
    for (const std::string& bad :
         {std::string(), std::string("a.png"), file, server.Url("/404"), server.Url("/junk.png")}) {
        User user;
        user.Load(bad);
        EXPECT_TRUE(engine.StepUntil([&] { return user.errors == 1; })) << bad;
        EXPECT_TRUE(user.textures.empty()) << bad;
    }
}

TEST_F(SharedTexture, FailedUrlIsTriedAgainOnlyAfterAllHaveUnloaded) {
    const std::string missing = server.Url("/404");
    first.Load(missing);
    ASSERT_TRUE(Logs("WWW download error"));
    second.Load(missing);
    engine.Step(5);
    // The failed entry stays while it has owners. A later Load joins it without a new request and
    // without an error callback.
    EXPECT_EQ(second.errors, 0);

    VeshTextureLoader::UnloadTexture(missing, first.id);
    VeshTextureLoader::UnloadTexture(missing, second.id);
    VeshTextureLoader::Load(missing, 1, nullptr, {&third, [&] { VeshTextureLoader::UnloadTexture(missing, 1); }},
                            false);
    third.Load(missing);
    VeshTextureLoader::UnloadTexture(missing, third.id);
    // The first error callback destroys the entry that is calling it.
    EXPECT_TRUE(engine.StepUntil([&] { return third.errors == 1; }));
    // One request for each round: the second user's load added none to the first, and the two
    // loads of the later round shared theirs.
    EXPECT_EQ(server.Count("/404"), 2);
}

} // namespace
