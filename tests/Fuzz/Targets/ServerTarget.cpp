/*
 * Fuzzes the files that the game fetches from its server. A small but complete site is kept as
 * text, and a variant names the one file that the input replaces while the rest stay sound. Each
 * run writes the site, prepares a page with a saved coloring, restarts the game and launches it up
 * to the menu. Whatever the server sends, the game must reach the menu, log nothing but refused
 * JSON and leave the contents of the save alone.
 */
#include "Fuzz/Targets/FuzzTarget.h"

#include "App/Launch.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/Core/TestCore.h"

#include <gtest/gtest.h>

namespace Fuzz {

using namespace Platform;
using ColoringBook::Saves::ImageStateManager;

namespace {

/// A whole site; "@" stands for its address.
constexpr std::pair<std::string_view, std::string_view> SITE[] = {
    {"server.json", R"({"lse":true,"ae":true,"dve":true,"cpe":true,"cpp":true,"cpfe":true,"gc":{"s":1,"i":2},
        "ecpc":"@offers.json","efcc":"@creatives.json",
        "mediation":{"interval":2,"placements":[{"placement":"Interstitial","sources":[{"name":"cross","weight":1}]}]}})"},
    {"index.json", R"({"ServerContentUrl":"@bundles","ContentUpdates":[],"ContentV2":["@chunk.json"],
        "StoriesUpdates":["@story.json"],"DailyUpdates":["@day.json"],"ErasePages":[9]})"},
    {"chunk.json", R"({"Books":[{"id":100,"alias":"Ocean","sortPriority":1,"pagesIDs":[2,3]}],
        "Pages":[{"id":2,"alias":"b","type":2,"hasCachedPreview":true,"textureID":21,"label":"new","resource":{"BundleName":"b","ResourceName":"b"}},
                 {"id":3,"alias":"c","from":"20240401"}],
        "Textures":[{"id":21,"resource":{"BundleName":"b","ResourceName":"b"}}],"Sprites":[{"id":1}],"Stickers":[{"id":1}]})"},
    {"story.json", R"({"Pages":[{"id":5,"alias":"e"},{"id":6,"alias":"f"}]})"},
    {"day.json", R"({"Pages":[{"id":4,"alias":"d"}]})"},
    {"daily.json", R"({"dailyPages":[{"id":4}]})"},
    {"stories.json", R"([{"id":1,"name":"Story","pages":[5,6],"expiration":1900000000}])"},
    {"notifications.json", R"({"defaultValue":{"title":"New","body":"b","time":"10:00:00","instantOpen":true},
        "reminderNotifications":[{"period":3,"reminderNotificationProperties":{"title":"Hi","time":"18:30"}}]})"},
    {"carousel.json",
     R"([{"category_name":"Ocean","banner_url":"@a.png"},{"pageid":2,"banner_url":"@b.png","disable":false}])"},
    {"offers.json", R"({"ItemsList":[{"Name":"App","PackageName":"a.b","ImagePath":"@o.png","W":1}]})"},
    {"creatives.json", R"({"enabled":true,"creatives":[{"enabled":true,"creativeUrl":"@c.png","weight":1}]})"},
};

/// Server settings with members that cannot be read, each of which costs itself alone. They stand in for "server.json".
constexpr std::string_view MISTYPED_SERVER[] = {
    R"({"ae":true,"mediation":{"interval":"soon","placements":[{"placement":"Interstitial","sources":[{}]}]}})",
    R"({"ae":true,"lse":true,"mediation":{"interval":2,"placements":5}})",
    R"({"ae":true,"lse":true,"mediation":[]})",
    R"({"ae":true,"dn":"yes","mediation":{"placements":[{"placement":"Rewarded","sources":[{"weight":"x"}]}]}})",
};

/// The file of the site that the variant replaces.
std::string_view FileOf(int variant) {
    // The site has 11 files, so variants 0 to 10 each replace their own, and 11 to 14, the
    // mistyped settings, all replace the first.
    return variant < int(std::size(SITE)) ? SITE[variant].first : "server.json";
}

std::string AtSite(std::string_view text) {
    return ReplaceAll(text, "@", "https://packaged.invalid/");
}

Bytes SeedServer(int variant) {
    const int sound = int(std::size(SITE));
    // Variant 12 gives MISTYPED_SERVER[1]. The address is already filled in here, so RunServer
    // writes the fuzzed file as it is and expands only the others.
    return ToBytes(AtSite(variant < sound ? SITE[variant].second : MISTYPED_SERVER[variant - sound]));
}

void RunServer(int variant, ByteView file) {
    // These settings name the site's files that the game is told of by its configuration; the
    // others are named inside the server's own documents.
    Testing::TestCore game({
        .crossPromoURL = AtSite("@offers.json"),
        .multiScrollGalleryEnabled = true,
        .reminderNotificationEnabled = true,
        .crossPromoFullscreensEnabled = true,
        .crossPromoCreativeConfigUrl = AtSite("@creatives.json"),
        .notificationConfigUrl = AtSite("@notifications.json"),
        .carouselBannerSettingsUrl = AtSite("@carousel.json"),
        .storiesContentUrl = AtSite("@stories.json"),
    });
    for (const auto& [name, text] : SITE)
        game.WriteFile(std::filesystem::path("site") / name,
                       name == FileOf(variant) ? std::string(AsText(file)) : AtSite(text));
    // Page 1000 is in none of the site's documents, so a sound site has nothing to say about it.
    // Its save is read before the restart, to be compared after the launch.
    const auto page = game.AddPage(1000);
    game.SaveColoring(page);
    const std::string savePath = ImageStateManager::GetSaveGamePath(*page);
    const std::string save = Files::ReadText(savePath);

    // The site and the save must be written by now, because the launch below reads them as a newly
    // started game would.
    game.Restart();
    // An address that was made up at random must not be tried.
    HttpClient::Current().networkReachable = false;
    App::Launch({});
    EXPECT_TRUE(game.StepUntil([] { return Scene::ActiveIndex() == Game::SceneService::MENU_SCENE_INDEX; }));
    // Further steps after the menu has appeared let work that is still under way run, so that its
    // errors are in the log when it is checked.
    game.Step(30);
    ExpectOnlyRefusals(game.log);
    // A server may withdraw a page, and its save goes with it; it may not write to one.
    if (Files::Exists(savePath)) {
        EXPECT_EQ(Files::ReadText(savePath), save);
    }
}

} // namespace

FuzzTarget ServerTarget() {
    // 11 files and 4 mistyped settings make 15 variants.
    return {"server", Format::Json, int(std::size(SITE) + std::size(MISTYPED_SERVER)), SeedServer, RunServer};
}

} // namespace Fuzz
