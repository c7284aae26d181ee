/*
 * Boots the real start scene against a loopback server and checks the library, the files, the log
 * and the progress that result. The server's index names chunks of books and pages, which the
 * start downloads, stores and merges with the built-in page; four more documents bring settings,
 * daily pages, stories and notifications. Boot loads the start scene in the running game, while
 * Reboot restarts the game first and so shows what was kept on disk. What the server gives has to
 * be changed before either of them, and a changed index takes effect only through ServeIndex.
 */
#include "App/Startup/ApplicationLoader.h"
#include "App/Startup/BuiltinContent.h"
#include "App/Startup/Layout/StartScene.h"
#include "Core/ApplicationSupport/ContentStatus.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Content/Stickers/StickerWizard.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/ServicesCore.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Application.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/LoopbackServer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace ApplicationSupport {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using ColoringBook::Saves::ImageStateManager;
using Content::Library;
using Game::GameManager;
using Game::SceneService;
using testing::ElementsAre;
using Testing::LoopbackServer;

/// The real start scene, with one built-in page (1) and a server that has a book of two pages (2 and 3, which is not
/// released yet), a daily page (4), a story page (5), a prize page (6) and a sticker.
class Startup : public testing::Test, public Tracked {
protected:
    Startup() {
        game.WriteFile("streaming/Repositories/default_page_repository.json", R"({"values":[{"id":1,"alias":"a"}]})");
        server.Serve("/server.json", R"({"mmbe":true})");
        server.Serve("/daily.json", R"({"dailyPages":[{"id":4}]})");
        server.Serve("/stories.json", R"([{"id":1,"pages":[5]}])");
        server.Serve("/notifications.json", R"({"defaultValue":{"title":"Released","time":"10:00"}})");
        // Page 3 has a release date that is still ahead on the test's clock. Together with the
        // time in the notification document it gives a notification for 1 April 2024 at 10:00.
        server.Serve("/chunks/book.json", R"({"Books":[{"id":100,"alias":"Ocean","pagesIDs":[2,3]}],
            "Pages":[{"id":2,"alias":"b"},{"id":3,"alias":"c","from":"20240401"}],"Stickers":[{"id":1}]})");
        // This book is also called All and lists page 5, but the game's own book of all pages must
        // not take it over: it is expected to hold 1, 2 and 3, without the story, daily and prize
        // pages.
        server.Serve("/chunks/more.json", R"({"Books":[{"id":7,"alias":"All","pagesIDs":[5]}],
            "Pages":[{"id":4,"alias":"d"},{"id":5,"alias":"e"},{"id":6,"alias":"f","challengePrize":true}]})");
        ServeIndex();
        // The builder runs at each load of the start scene and attaches the listener to the new
        // loader, so progress is recorded at every boot.
        game.SetScene(SceneService::START_SCENE_INDEX, [this](Node& root) {
            App::BuildStartScene(root);
            root.GetInChildren<ApplicationLoader>()->Progressed.Add(
                this, [this](ProgressCategory category, float value) { progress[category].push_back(value); });
        });
    }

    // Sets the content address each time, because some tests replace the index as a whole and
    // would lose it.
    void ServeIndex() {
        index.ServerContentUrl = server.Url("/bundles");
        server.Serve("/index.json", ToJson(index));
    }

    // Progress is cleared first, so that the checks see only the latest start.
    void Boot() {
        progress.clear();
        game.LoadScene(SceneService::START_SCENE_INDEX);
        ASSERT_TRUE(game.StepUntil([] { return Scene::ActiveIndex() == SceneService::MENU_SCENE_INDEX; }));
        // The notification configuration may still be on its way.
        ASSERT_TRUE(game.StepUntil([] { return !HttpClient::Current().Busy(); }));
        game.Step(5);
    }

    void Reboot() {
        // Files and settings survive the restart, while everything in memory is built again from
        // them.
        game.Restart();
        // Set before the boot, so that a server that says nothing holds up a request for only a
        // fifth of a second.
        HttpClient::Current().limits.stall = 200ms;
        Boot();
    }

    // Accepts pointers to members as well, such as Page::IsDaily or Page::free.
    static std::vector<std::uint32_t> PageIds(const Content::PageRepository::Match& match) {
        std::vector<std::uint32_t> ids;
        for (const auto& page : Library::Pages().FindAll(match))
            ids.push_back(page->id);
        return ids;
    }

    static std::vector<DateTime> ReleaseNotifications() {
        std::vector<DateTime> times;
        // Picks by the title from the notification document, so notifications of other kinds do
        // not disturb the comparison.
        for (const auto& [id, notification] : NotificationCenter::Current().Scheduled())
            if (notification.title == "Released")
                times.push_back(notification.fireTime);
        return times;
    }

    // The state after a complete update. Later starts have to reach it again even when the server
    // fails, so it must not depend on anything being downloaded just now.
    void ExpectTheWholeLibrary() const {
        EXPECT_THAT(Library::Books().BookAll()->PagesIDs(), ElementsAre(1, 2, 3));
        EXPECT_THAT(Library::Books().Get("Ocean")->PagesIDs(), ElementsAre(2, 3));
        EXPECT_THAT(Library::Books().Stories()->PagesIDs(), ElementsAre(5));
        EXPECT_THAT(PageIds(&Content::Page::IsDaily), ElementsAre(4));
        EXPECT_THAT(PageIds(&Content::Page::IsStories), ElementsAre(5));
        EXPECT_EQ(StickerWizard::Instance().Stickers().size(), 1u);
        EXPECT_EQ(ContentStatus::Updates().ServerContentUrl, server.Url("/bundles"));
        EXPECT_TRUE(ExternalSettingsProvider::MainMenuBannerEnabled());
        // Every weighted category has to end at 1, or the bar would stop short of its end. A
        // category that never reported makes at() throw, which fails the test too.
        for (const auto& [category, weight] : ApplicationLoader::ProgressWeight())
            EXPECT_EQ(progress.at(ProgressCategory(category)).back(), 1) << "category " << category;
    }

    // Comes first because the index and the game's settings below are built from its address.
    LoopbackServer server;
    // The book's chunk is listed twice on purpose; it must still be fetched only once.
    ApplicationContentUpdates index{.ContentUpdates = {server.Url("/chunks/book.json")},
                                    .ContentV2 = {server.Url("/chunks/book.json")},
                                    .DailyUpdates = {server.Url("/chunks/more.json")}};
    std::map<ProgressCategory, std::vector<float>> progress;
    Testing::TestCore game{{.contentUpdateURL = server.Url("/index.json"),
                            .externalSettingsURL = server.Url("/server.json"),
                            .dailyContentUrl = server.Url("/daily.json"),
                            .notificationConfigUrl = server.Url("/notifications.json"),
                            .storiesContentUrl = server.Url("/stories.json"),
                            .appsFlyerEnabled = true}};
};

TEST_F(Startup, UpdatesAndStoresTheLibraryAndASecondStartFetchesNoChunk) {
    Boot();
    ExpectTheWholeLibrary();
    // There are two different chunks, so each moves the bar by half; the last 1 is reported when
    // the step ends.
    EXPECT_THAT(progress[ProgressCategory::Content], ElementsAre(0.5f, 1, 1));
    EXPECT_TRUE(Audio::MusicManager::Instance()->Playing);
    EXPECT_EQ(std::ranges::count_if(Files::List(game.folder / "data/Repositories"),
                                    [](const auto& file) { return file.extension() != ".previous"; }),
              7);
    // A mark that exists only in the stored copy. Copying the built-in file again would wipe it
    // out.
    Library::Pages().Get(1)->completed = true;
    Library::Save(Content::Shelf::Pages);

    Reboot();
    ExpectTheWholeLibrary();
    EXPECT_TRUE(Library::Pages().Get(1)->completed) << "the built-in file is copied only once";
    // The index is asked for at each start, but the chunks it names are already on disk and are
    // not.
    EXPECT_EQ(server.Count("/index.json"), 2);
    EXPECT_EQ(server.Count("/chunks/book.json"), 1);
    EXPECT_EQ(server.Count("/chunks/more.json"), 1);
}

TEST_F(Startup, StartThatLearnsNothingNewRewritesNoneOfTheLibraryOrTheServersDocuments) {
    Boot();
    // Which makes the previous copies of the repositories what they hold.
    Reboot();
    // A file that is written anew is a new file under the old name.
    const auto identities = [&] {
        // The inode number shows a file that was replaced by an equal one, and the text shows a
        // change within the same file.
        std::map<std::string, std::pair<ino_t, std::string>> files;
        for (const char* folder : {"data", "data/Repositories", "data/chunks"})
            for (const auto& file : Files::List(game.folder / folder)) {
                // The settings and the notifications change at every start.
                if (!Files::Exists(file) || file.filename() == "SettingsStore.json" ||
                    file.filename().string().starts_with("."))
                    continue;
                struct stat status{};
                ::stat(file.c_str(), &status);
                files[file.string()] = {status.st_ino, Files::ReadText(file)};
            }
        return files;
    };
    const auto before = identities();
    // Makes sure that files were found at all, since two empty lists would be equal as well.
    EXPECT_GT(before.size(), 10u);

    Reboot();
    ExpectTheWholeLibrary();
    EXPECT_EQ(identities(), before);
}

TEST_F(Startup, ReleaseNotificationIsNotScheduledAgainAtTheNextStart) {
    Boot();
    Reboot();
    // A single entry after two starts: the second one must recognise what the first has scheduled.
    EXPECT_THAT(ReleaseNotifications(), ElementsAre(DateTime(2024, 4, 1, 10)));
}

TEST_F(Startup, KeepsWhatItHadWhateverTheServerDoes) {
    // A good start comes first, so that there is something to keep.
    Boot();
    // Each reply fails in its own way: a page from a captive network with a good status, an empty
    // body, valid JSON without content, an error status, a transfer that breaks off and a server
    // that never answers.
    const LoopbackServer::Reply failures[] = {
        {.body = "<html>Welcome to our Wi-Fi</html>"},
        {.body = ""},
        {.body = "null"},
        {.status = 503},
        {.body = "{}{}{}{}", .manner = LoopbackServer::Reply::Manner::CutOff},
        {.manner = LoopbackServer::Reply::Manner::Silent},
    };
    for (const auto& reply : failures) {
        SCOPED_TRACE(&reply - failures);
        for (const char* path : {"/server.json", "/index.json", "/daily.json", "/stories.json", "/notifications.json"})
            server.Serve(path, reply);
        Reboot();
        ExpectTheWholeLibrary();
        game.log.TakeExceptions();
    }

    // With the server gone the connection itself fails, which none of the replies above covers.
    server.Stop();
    Reboot();
    ExpectTheWholeLibrary();
    game.log.TakeExceptions();
}

TEST_F(Startup, FirstStartWithoutServerOrServicesHasTheBuiltInPages) {
    server.Stop();
    // The services fail together with the network, and neither may keep the menu from opening.
    ServicesCore::Current().failure = "no services";
    Boot();
    EXPECT_THAT(Library::Books().BookAll()->PagesIDs(), ElementsAre(1));
    // The settings never arrived, so they must not pass for ready.
    EXPECT_FALSE(ExternalSettingsProvider::Ready());
    for (const char* line : {"InitializeTilvoServices error: no services", "Update loader error: \"",
                             "DailyImagesConfig loader error: ", "Stories content loader error: "})
        EXPECT_EQ(game.log.Count(line), 1) << line;
}

TEST_F(Startup, UnusableAddressesAndAFullDiskDoNotHoldItUp) {
    // One address is blank and one is relative. Both have to be refused with a message instead of
    // stopping the start.
    game.WriteFile("resources/settings.json",
                   R"({"skin":"default","contentUpdateURL":" ","dailyContentUrl":"daily.json"})");
    // Only writes into the Repositories folder fail, so the other files are stored as usual.
    Files::FailWrites([](auto, const Files::Path& file) { return file.parent_path().filename() == "Repositories"; });
    Boot();
    EXPECT_EQ(game.log.Count("is not an absolute URL"), 3);
    EXPECT_EQ(game.log.TakeExceptions().size(), 8u) << "one copy and seven shelves";
}

TEST_F(Startup, IndexCanNeitherReadNorOverwriteThePlayersFiles) {
    // Its page 9 would appear in the library if any of the local addresses below were read.
    const std::string secret = game.WriteFile("secret.json", R"({"Pages":[{"id":9}]})");
    const auto save = game.WriteFile("data/Saves/x", "mine");
    // The server does have something under this path, so a download that followed the ".." would
    // overwrite the save.
    server.Serve("/Saves/x", "rubbish");
    // In order: an empty entry, a relative one, a bare path, a file address, an address that
    // climbs out of the chunk folder, and a good one that has to work in spite of the others.
    index = {.StoriesUpdates = {"", "chunks/book.json", secret, "file://" + secret, server.Url("/chunks/../Saves/x"),
                                server.Url("/chunks/book.json")}};
    ServeIndex();
    Boot();
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    EXPECT_THAT(Library::Books().BookAll()->PagesIDs(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Files::ReadText(save), "mine");
    EXPECT_THAT(progress[ProgressCategory::Content], ElementsAre(0, 0, 1)) << "story chunks do not move the bar";
}

TEST_F(Startup, BrokenChunkIsFetchedAgainAtTheNextStart) {
    // The JSON ends in the middle of a list. Such a chunk must not be kept as if it were complete,
    // or the next start would not ask for it again.
    server.Serve("/chunks/more.json", R"({"Pages":[)");
    Boot();
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);

    server.Serve("/chunks/more.json", R"({"Pages":[{"id":4}]})");
    Reboot();
    EXPECT_TRUE(Library::Pages().Get(4));
}

TEST_F(Startup, AfterADayOnlyTheContentIsUpdatedAndWithdrawnPagesGo) {
    Boot();
    const auto withPreview = game.AddPage(10);
    const auto withoutPreview = game.AddPage(11);
    const auto kept = game.AddPage(12);
    for (const auto& page : {withPreview, withoutPreview, kept})
        game.SaveColoring(page);
    // Leaves page 11 with a saved colouring but no preview, which decides below whether the
    // colouring is deleted.
    ImageStateManager::RemovePreview(*withoutPreview);
    // Covers a page in a book, the two coloured pages and an id that the library does not have;
    // the last one is passed over, hence three erased pages in the log.
    index.ErasePages = {2, 10, 11, 404};
    ServeIndex();

    // Exactly one day after the last update. The need for an update is noticed only while a frame
    // runs, so it is still false before the step.
    game.GameClock().SetLocalTime(ContentStatus::Current().lastUpdateTime.AddDays(1));
    EXPECT_FALSE(ContentStatus::ApplicationNeedUpdate());
    game.Step();
    EXPECT_TRUE(ContentStatus::ApplicationNeedUpdate());
    Boot();
    EXPECT_FALSE(ContentStatus::ApplicationNeedUpdate());
    // This is a second Boot without a restart: the content is updated, but the settings are not
    // fetched again.
    EXPECT_EQ(server.Count("/server.json"), 1);

    EXPECT_THAT(Library::Books().BookAll()->PagesIDs(), ElementsAre(1, 3, 12));
    EXPECT_THAT(Library::Books().Get("Ocean")->PagesIDs(), ElementsAre(3));
    EXPECT_THAT(Library::Books().MyImages()->PagesIDs(), ElementsAre(12));
    EXPECT_FALSE(Library::Textures().Get(101));
    EXPECT_FALSE(ImageStateManager::SavedStateExists(*withPreview) || ImageStateManager::HasPreview(*withPreview));
    // Page 10 had a preview and lost its colouring with it, while the colouring of page 11 stays
    // on disk although the page itself is gone.
    EXPECT_TRUE(ImageStateManager::SavedStateExists(*withoutPreview));
    EXPECT_EQ(game.log.Count("Erase page="), 3);
}

TEST_F(Startup, WithFiveFreePagesOrFewerTheSixNewestReleasedBecomeFree) {
    // An empty index, so that the pages come only from the file written below.
    index = {};
    ServeIndex();
    const auto freeAfterStart = [this](int freeCount) {
        // Page 99 is released only in 2030, so it must never be among the newest pages that become
        // free.
        std::vector<std::string> pages = {R"({"id":99,"from":"20300101"})"};
        for (int id = 1; id <= 12; ++id)
            pages.push_back(fmt::format(R"({{"id":{},"free":{}}})", id, id <= freeCount));
        game.WriteFile("data/Repositories/default_page_repository.json",
                       fmt::format(R"({{"values":[{}]}})", fmt::join(pages, ",")));
        Reboot();
        return PageIds(&Content::Page::free);
    };
    // With five free pages, the six newest released ones, 7 to 12, are added and page 6 stays
    // locked. With six free pages nothing changes.
    EXPECT_THAT(freeAfterStart(5), ElementsAre(1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(freeAfterStart(6), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(Startup, SdksStartOnceAfterTheWelcomeAndOnceMoreAfterEachReturn) {
    // Returns the total number of starts so far, not just those caused by this event.
    const auto startsAfterWelcome = [this] {
        GameManager::Events().WelcomeSceneCompleted.Raise();
        return game.log.Count("AppsFlyerManager.Init: user id");
    };
    Boot();
    Boot();
    EXPECT_EQ(game.log.Count("AppsFlyerManager.Init"), 0);
    // The start scene was loaded twice before, but the first welcome starts the SDKs once, and
    // repeating the event adds nothing. Only another pass through the start scene allows one more
    // start.
    EXPECT_EQ(startsAfterWelcome(), 1);
    EXPECT_EQ(startsAfterWelcome(), 1);
    Boot();
    EXPECT_EQ(startsAfterWelcome(), 2);
}

TEST_F(Startup, FileIsCopiedFromAUrlOnceAndAFailedDownloadLeavesItAlone) {
    // The folder does not exist yet, so the copy has to create it.
    const std::string dest = game.folder / "data/new/copy";
    // Reports the content of the destination after the copy has ended, which shows whether it was
    // written, kept or never made.
    const auto afterCopying = [&](const std::string& url, bool forceReload) {
        const RoutineHandle copy =
            Utility::Network::WebAssetLoader::Instance()->StartRoutine(CopyFile(url, dest, forceReload));
        EXPECT_TRUE(game.StepUntil([&] { return copy.IsDone(); }));
        return Files::Exists(dest) ? Files::ReadText(dest) : "no file";
    };
    server.Serve("/served", "served");
    const std::string packaged = Uri::FromPath(game.WriteFile("packaged", "packaged")).ToString();

    // The steps build on each other. A failed download leaves no file behind; an existing file is
    // kept without forceReload and replaced with it; and a forced download that fails keeps the
    // old text.
    EXPECT_EQ(afterCopying(server.Url("/missing"), false), "no file");
    EXPECT_EQ(afterCopying(packaged, false), "packaged");
    EXPECT_EQ(afterCopying(server.Url("/served"), false), "packaged");
    EXPECT_EQ(afterCopying(server.Url("/served"), true), "served");
    EXPECT_EQ(afterCopying(server.Url("/missing"), true), "served");
}

TEST_F(Startup, SilentServerIsWaitedOutOnlyOnce) {
    for (const char* path : {"/server.json", "/index.json", "/daily.json", "/stories.json", "/notifications.json"})
        server.Serve(path, {.manner = LoopbackServer::Reply::Manner::Silent});
    // The first limit applies to a server that stops sending, the second to a whole request once
    // the client has lost patience.
    HttpClient::Current().limits = {.stall = 200ms, .wholeWhileImpatient = 20ms};
    Boot();
    // Of the five documents only one costs the full 200 ms. After that the client is impatient and
    // gives the other four 20 ms each, so the wait does not add up.
    EXPECT_EQ(game.log.Count("The server stopped answering"), 1);
    EXPECT_EQ(game.log.Count("The server is too slow"), 4);
    EXPECT_THAT(Library::Books().BookAll()->PagesIDs(), ElementsAre(1));
}

TEST_F(Startup, ServerCanSwitchNotificationsOff) {
    server.Serve("/server.json", R"({"dn":true})");
    Boot();
    EXPECT_TRUE(NotificationCenter::Current().Scheduled().empty());
    // The switch arrives with the settings, so the notification document need not even be asked
    // for.
    EXPECT_EQ(server.Count("/notifications.json"), 0);
}

TEST_F(Startup, NotificationSelectsAPageThatHasOnlyJustArrived) {
    // Page 2 is not built in and comes only with the book's chunk, so the selection has to wait
    // until the update has added it.
    Application::Current().launchNotification = R"({"OpenImmediately":true,"PageId":2})";
    Boot();
    EXPECT_EQ(GameManager::Instance().SelectedPageId, 2);
}

} // namespace
} // namespace ApplicationSupport
