/*
 * Runs the game against a local server that holds its published content, and changes what the
 * server offers between steps. The first test adds content, then takes the server away to see what
 * can still be played. The second makes the bundles of one picture fail and later serves them
 * properly. Requests are counted by path, which shows what was downloaded and how often.
 */
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Playthroughs/Journeys/Journey.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using testing::IsEmpty;
using testing::Not;

constexpr int CLOWNFISH = 401, OCTOPUS = 403, CRAB = 404;

/// The game's own site on a real server.
class PublishedSite : public LoopbackServer {
public:
    PublishedSite() {
        ServeFolder(share / "site");
        // The config files are served again one by one, with the packaged address replaced by this
        // server's own, so that the game fetches the content from here.
        for (const auto& file : Files::List(share / "site/config"))
            Serve("/config/" + file.filename().string(), Published(file));
        Files::Write(Settings(), Published(share / "resources/settings.json"));
    }

    [[nodiscard]] std::filesystem::path Settings() const { return folder / "settings.json"; }
    [[nodiscard]] std::string Index() const { return Published(share / "site/config/index.json"); }
    [[nodiscard]] auto Downloads(std::string_view prefix) const {
        return std::ranges::count_if(Requests(), [&](const Request& r) { return r.path.starts_with(prefix); });
    }

private:
    [[nodiscard]] std::string Published(const std::filesystem::path& file) const {
        return ReplaceAll(Files::ReadText(file), "https://packaged.invalid/", Url());
    }

    std::filesystem::path share = Application::DefaultShareFolder();
    TemporaryFolder folder;
};

TEST(ContentFromAServer, NewBookArrivesAndWhatWasOpenedStaysPlayableOffline) {
    PublishedSite site;
    // With this name changed in the index, the game starts without the added content, and the crab
    // has no tile yet.
    site.Serve("/config/index.json", ReplaceAll(site.Index(), "ContentUpdates", "NotYetPublished"));
    Journey game({.settings = site.Settings()});
    game.Arrive({"Accept"});
    EXPECT_FALSE(game.FindTile(CRAB));

    site.Serve("/config/index.json", site.Index());
    game.ComeBack();
    game.OpenBook("Ocean");
    // The octopus has to have its preview requested while the server is up, because its tile is
    // tapped offline below.
    ASSERT_TRUE(game.StepUntil([&] { return site.Downloads("/bundles/preview-octopus") > 0; }));
    // Opening the picture is enough to keep it: it is left uncolored here and colored without a
    // server later.
    game.OpenTile(CLOWNFISH);
    game.Leave();
    game.ColorPage(CRAB);
    game.OpenTile(CRAB);
    const std::vector<int> work = game.Picture().materials;
    // The crab was opened twice and fetched once, and the octopus, never opened, had nothing but
    // its preview fetched.
    EXPECT_EQ(site.Downloads("/bundles/picture-crab"), 1);
    EXPECT_EQ(site.Downloads("/bundles/picture-octopus"), 0);

    site.Stop();
    game.Restart();
    // Set after the restart, so that it applies to the client of the new run.
    HttpClient::Current().networkReachable = false;
    game.Arrive();
    game.OpenBook("Ocean");
    game.OpenTile(CRAB);
    EXPECT_EQ(game.Picture().materials, work);
    game.Leave();
    game.ColorPage(CLOWNFISH);

    game.TapTile(OCTOPUS);
    ASSERT_TRUE(game.SoonSees("No connection"));
    game.Press("CloseNoConnection");
    game.OpenBook("Cozy");
}

TEST(ContentFromAServer, PictureThatCannotBeFetchedLeadsBackAndOpensOnceTheServerHasIt) {
    PublishedSite site;
    Journey game({.settings = site.Settings()});
    game.Arrive({"Accept"});
    // The site keeps the bundles of earlier versions, so there may be more than one.
    std::vector<std::filesystem::path> bundles = Files::List(Application::DefaultShareFolder() / "site/bundles");
    std::erase_if(bundles, [](auto& file) { return !Contains(file.filename().string(), "picture-crab-"); });
    ASSERT_THAT(bundles, Not(IsEmpty()));
    const auto path = [](const std::filesystem::path& bundle) { return "/bundles/" + bundle.filename().string(); };

    // Every bundle of the crab has to fail, as the test does not know which of them the index
    // names.
    for (const auto& bundle : bundles)
        site.Fail(path(bundle), 503);
    game.OpenBook("Ocean");
    game.TapTile(CRAB);
    ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("Retry"); }));

    for (const auto& bundle : bundles)
        site.Serve(path(bundle), std::string(AsText(Files::ReadBytes(bundle))));
    game.Press("Retry");
    // Retry leads back to the gallery and not into the picture, so the tile has to be opened anew.
    game.Arrive();
    game.OpenBook("Ocean");
    game.ColorPage(CRAB);
}

} // namespace
} // namespace Testing
