/*
 * Points the game at a loopback server whose pictures are enormous once decoded, then walks
 * through gallery, adverts and a coloring page while watching how far the process's peak memory
 * rises. The fixture rewrites the addresses in the settings and the site's documents so that
 * requests come to that server. The test lets downloads settle between stages, and at the end
 * checks both the growth in memory and that the pictures were asked for.
 */
#include "Ads/CrossPromo/CrossPromoCreative.h"
#include "Ads/Screen/FullscreenCreativeBehaviour.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Gallery/Carousel/CarouselBuilder.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Playthroughs/Safety/Habits.h"
#include "Support/Platform/ImageBomb.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

namespace Testing {
namespace {

using namespace Platform;

constexpr int OCEAN_PAGE = 401, PICTURES_OF_EACH_KIND = 12;

/// The most memory that the process has held at once.
std::int64_t PeakMegabytes() {
    // Linux gives ru_maxrss in kilobytes, so 524288 becomes 512. It is a high-water mark that does
    // not fall when memory is freed, so a short spike between two calls still shows.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// A server on which every picture is 8192 pixels square, or 256 MiB once decoded: the banners, offers, creatives
/// and previews, a dozen of each.
class HugeImages : public testing::Test {
protected:
    HugeImages() {
        const Bytes bomb = ImageBomb(MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
        // Each number gets its own path, such as /images/banner-3.png, so the pictures are
        // separate downloads although their bytes are equal.
        const auto imageUrl = [&](std::string_view kind, int n) {
            const std::string path = fmt::format("/images/{}-{}.png", kind, n);
            server.Serve(path, std::string(AsText(bomb)));
            return server.Url(path);
        };
        for (const auto& [name, bytes] : ReadFolder(Application::Current().siteFolder)) {
            if (name.ends_with(".json"))
                server.Serve("/" + name, Rehosted(bytes));
            else if (name.starts_with("bundles/preview-"))
                server.Serve("/" + name, std::string(AsText(WithBombs(bytes, bomb))));
            else
                server.Serve("/" + name, bytes);
        }

        Value::List banners, offers, creatives;
        for (int n = 0; n < PICTURES_OF_EACH_KIND; ++n) {
            banners.push_back(Value::Object{{"category_name", "Ocean"}, {"banner_url", imageUrl("banner", n)}});
            offers.push_back(Value::Object{{"Name", fmt::format("Offer {}", n)},
                                           {"ImagePath", imageUrl("offer", n)},
                                           {"PackageName", fmt::format("org.example.offer{}", n)},
                                           {"W", 1},
                                           {"Safe", true}});
            creatives.push_back(imageUrl("creative", n));
        }
        server.Serve("/config/carousel.json", PrintJson(banners));
        server.Serve("/config/offers.json", PrintJson(Value::Object{{"ItemsList", offers}}));
        creativeUrls = std::move(creatives);
    }

    // The replaced prefix includes its final slash, so server.Url() has to end in one as well.
    std::string Rehosted(std::string_view text) const {
        return ReplaceAll(text, "https://packaged.invalid/", server.Url());
    }

    /// The same bundle, with the bomb in place of each texture.
    static Bytes WithBombs(std::string_view bundle, ByteView bomb) {
        // The names of the bundle and its assets are kept, so a lookup by name finds the huge
        // picture instead of the original texture.
        const auto original = Bundle::FromBytes(AsBytes(bundle));
        BundleWriter writer(original->Name());
        for (const std::string& name : original->AssetNames())
            writer.AddEncodedTexture(name, bomb);
        return writer.Finish();
    }

    std::filesystem::path WriteSettings() const {
        Files::Write(settings / "settings.json", Rehosted(Files::ReadText(TestGame::SettingsWithAds())));
        return settings / "settings.json";
    }

    // Ten frames run before the first look at the client, because a request that those frames
    // start would otherwise be missed. The wait has no time limit.
    void WaitForServer() {
        do
            game.Step(10);
        while (HttpClient::Current().Busy());
    }

    // The order of these members matters: WriteSettings() runs while game is being built and
    // already needs the server's address and the folder.
    LoopbackServer server;
    TemporaryFolder settings;
    TestGame game{{.settings = WriteSettings()}};
    Value::List creativeUrls;
};

TEST_F(HugeImages, OfEveryKindKeepTheMemoryBoundedAndTheGameGoing) {
    // Taken once the fixture has built the game, so memory used up to here is not counted as
    // growth.
    const std::int64_t before = PeakMegabytes();
    ReachGallery(game);
    WaitForServer();
    // Now every document is there when the gallery is built.
    game.Restart();
    ReachGallery(game);
    WaitForServer();
    for (int scroll = 0; scroll < 4; ++scroll) {
        game.Wheel({270, 500}, -10);
        WaitForServer();
    }
    // Twelve banners are offered, so this can hold only while the limit is not above
    // PICTURES_OF_EACH_KIND.
    EXPECT_THAT(Scene::FindAll<UI::MainMenu::CarouselElementSimpleImage>(),
                testing::SizeIs(UI::MainMenu::CarouselBuilder::MAX_BANNERS));
    ASSERT_TRUE(UI::Ads::FullscreenCreativeBehaviour::Instance());
    for (const Value& url : creativeUrls) {
        auto creative = std::make_shared<Ads::CrossPromo::CrossPromoCreative>();
        creative->creativeUrl = *url.As<std::string>();
        UI::Ads::FullscreenCreativeBehaviour::Instance()->SetCreative(creative);
        WaitForServer();
    }
    UI::Ads::FullscreenCreativeBehaviour::Instance()->SetCreative(nullptr);
    ASSERT_TRUE(Content::Library::Pages().Get(OCEAN_PAGE));
    OpenPicture(game, OCEAN_PAGE);
    ColorOneRegion(game);

    const std::int64_t grown = PeakMegabytes() - before;
    RecordProperty("peakGrowthMB", int(grown));
    // Two pictures held fully decoded at 256 MiB each would take 512, well over the bound.
    EXPECT_LT(grown, 400) << "MB more at the peak";
    // Had no picture been requested, the memory bound would hold for nothing. One request of each
    // kind is enough here.
    for (const char* kind : {"banner", "offer", "creative"}) {
        int asked = 0;
        for (int n = 0; n < PICTURES_OF_EACH_KIND; ++n)
            asked += server.Count(fmt::format("/images/{}-{}.png", kind, n));
        EXPECT_GT(asked, 0) << kind << " never asked for";
    }
    game.log.TakeExceptions();
}

} // namespace
} // namespace Testing
