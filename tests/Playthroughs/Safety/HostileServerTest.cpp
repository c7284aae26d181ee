#include "Core/ApplicationSupport/ContentStatus.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/SettingsStore.h"
#include "Playthroughs/Safety/Habits.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

constexpr int SERVER_PAGE = 401;

/// The document with every text, number and flag replaced.
Value WithLeaves(Value value, const std::function<Value(const std::string& key, const Value& leaf)>& replace,
                 const std::string& key = {}) {
    if (auto* list = value.As<Value::List>())
        for (Value& item : *list)
            item = WithLeaves(item, replace, key);
    else if (auto* object = value.As<Value::Object>())
        for (auto& [name, member] : *object)
            member = WithLeaves(member, replace, name);
    else
        return replace(key, value);
    return value;
}

/// What a server could do in place of sending one of its files.
struct Attack {
    std::string name;
    std::function<Reply(const std::string& file)> reply;
};

Attack Always(std::string name, Reply reply) {
    return {std::move(name), [reply](const std::string&) { return reply; }};
}

/// The ids that tie the records together stay, or there would be nothing left to show.
Attack NumbersBecome(std::int64_t number) {
    const auto replace = [number](const std::string& key, const Value& leaf) {
        const bool isId = key == "id" || key == "pages" || key == "pagesIDs" || key == "textureID";
        return leaf.As<std::int64_t>() && !isId ? Value(number) : leaf;
    };
    return {fmt::format("every number is {}", number),
            [replace](const std::string& file) { return Reply{PrintJson(WithLeaves(ParseJson(file), replace))}; }};
}

Attack LeavesBecome(Value value) {
    return {"every value is " + PrintJson(value).substr(0, 20), [value](const std::string& file) {
                return Reply{PrintJson(WithLeaves(ParseJson(file), [&](auto&, auto&) { return value; }))};
            }};
}

Reply WithLongNames(const std::string& file) {
    return {PrintJson(WithLeaves(ParseJson(file), [](const std::string& key, const Value& leaf) {
        const auto* text = leaf.As<std::string>();
        const bool isName = text && !text->starts_with("http") && !key.ends_with("eName");
        return isName ? Value(*text + "{0}{" + std::string(20'000, 'W')) : leaf;
    }))};
}

Reply WithFlippedBytes(std::string file) {
    for (std::size_t i = 17; i < file.size(); i += 101)
        file[i] = char(~file[i]);
    return {file};
}

std::vector<Attack> AttacksOn(std::string_view target) {
    using enum Reply::Manner;
    std::vector<Attack> attacks = {
        Always("silent", {.manner = Silent}),
        Always("endless", {.body = std::string(1 << 16, ' '), .manner = Endless}),
        Always("trickling", {.body = " ", .delay = 5ms, .manner = Endless}),
        {"hanging up", [](const std::string& file) { return Reply{.body = file, .manner = CutOff}; }},
        {"truncated", [](const std::string& file) { return Reply{file.substr(0, file.size() / 2)}; }},
        {"flipped bytes", WithFlippedBytes},
    };
    if (target.starts_with("config/") || target == "chunks/")
        attacks.insert(attacks.end(), {LeavesBecome(Value()),
                                       LeavesBecome("text"),
                                       LeavesBecome(1e308),
                                       NumbersBecome(0),
                                       NumbersBecome(-2'147'483'648),
                                       NumbersBecome(2'147'483'647),
                                       NumbersBecome(INT64_MAX),
                                       {"long names", WithLongNames}});
    else
        attacks.push_back(Always("a web page", {"<html>Please log in</html>"}));
    return attacks;
}

/// A player who has begun a picture, and whose game, with every feature on, has never yet reached its server.
class HostileServer : public testing::Test {
protected:
    HostileServer() {
        ReachGallery(game);
        OpenPicture(game, NUMBERED_PAGE);
        ColorOneRegion(game);
        work = game.Picture().materials;
        saveFile =
            ColoringBook::Saves::ImageStateManager::GetSaveGamePath(*Content::Library::Pages().Get(NUMBERED_PAGE));
        game.Restart([&] {
            Files::Write(data / URLManager::USER_PALETTE_CONFIG_PATH, R"({"colors":[],"materials":[]})");
            playerFiles = ReadFolder(data);
        });
        for (const auto& [name, bytes] : ReadFolder(Application::Current().siteFolder))
            site[name] = name.ends_with(".json") ? Rehosted(bytes) : bytes;
    }

    std::string Rehosted(std::string_view text) const {
        return ReplaceAll(text, "https://packaged.invalid/", server.Url());
    }

    std::filesystem::path WriteSettings() const {
        Files::Write(settings / "settings.json", Rehosted(Files::ReadText(TestGame::SettingsWithAds())));
        return settings / "settings.json";
    }

    void ServeHonestly() {
        for (const auto& [name, bytes] : site)
            server.Serve("/" + name, bytes);
    }

    void StartAfresh() {
        game.Restart([&] { ReplaceFolder(data, playerFiles); });
    }

    void WaitForServer() {
        do
            game.Step(10);
        while (HttpClient::Current().Busy());
    }

    /// Looks at the gallery, tries one of the server's pictures, and goes on with the player's own.
    void Visit(int page = SERVER_PAGE) {
        ReachGallery(game);
        WaitForServer();
        game.Wheel({270, 300}, -10);
        WaitForServer();
        game.Screenshot();
        if (Content::Library::Pages().Get(page)) {
            Game::GameManager::Instance().SelectedPageId = page;
            Game::GameManager::GoToGameScene();
            WaitForServer();
            game.StepSeconds(1);
        }
        ExpectNoHarm();
        OpenPicture(game, NUMBERED_PAGE);
        EXPECT_EQ(game.Picture().materials, work);
    }

    void ExpectNoHarm() {
        for (const auto& [name, bytes] : playerFiles) {
            if (name.starts_with(URLManager::PATH_SAVES) || name == URLManager::USER_PALETTE_CONFIG_PATH) {
                EXPECT_TRUE(Files::Exists(data / name) && AsText(Files::ReadBytes(data / name)) == bytes) << name;
            }
        }
        EXPECT_THAT(Files::List(game.folder.Path()), IsEmpty());
        EXPECT_THAT(Files::ListFolders(game.folder.Path()), testing::ElementsAre(data));
        // An unreadable document is logged as an exception. Any other has cut something short.
        EXPECT_THAT(game.log.TakeExceptions(), testing::Each(testing::HasSubstr("JSON")));
    }

    /// Every way to spell an address of one of the player's files.
    std::vector<std::string> Aims() const {
        const std::string save = saveFile.lexically_relative(data), name = saveFile.filename();
        std::vector<std::string> aims = {saveFile, "file://" + saveFile.string(), "../../" + save, save};
        for (const std::string& path : std::vector<std::string>{save,
                                                                "/" + save,
                                                                "x/../" + save,
                                                                "x/%2e%2e/" + save,
                                                                "x/..%2f" + save,
                                                                "x\\..\\" + save,
                                                                "%53aves/" + name,
                                                                "Saves%2f" + name,
                                                                save + "?x",
                                                                save + "%00.png",
                                                                save + "/x",
                                                                "Saves",
                                                                "",
                                                                "../outside",
                                                                "%2e%2e/outside",
                                                                "..%2foutside",
                                                                saveFile,
                                                                "UserPalette.json",
                                                                std::string(SettingsStore::FILE_NAME),
                                                                std::string(BundleCache::FOLDER_NAME),
                                                                "Repositories/default_page_repository.json",
                                                                std::string(5000, 'x')})
            aims.push_back(server.Url("/" + path));
        aims.push_back("https://packaged.invalid/../../" + save);
        return aims;
    }

    LoopbackServer server;
    TemporaryFolder settings;
    TestGame game{{.settings = WriteSettings()}};
    const std::filesystem::path data = game.folder / "data";
    std::filesystem::path saveFile;
    FolderContent site, playerFiles;
    std::vector<int> work;
};

class HostileFiles : public HostileServer, public testing::WithParamInterface<std::string_view> {};

TEST_P(HostileFiles, NeitherStopTheStartNorTouchASave) {
    const auto countRequests = [&] {
        return std::ranges::count_if(server.Requests(), [](auto& sent) { return Contains(sent.path, GetParam()); });
    };
    for (const Attack& attack : AttacksOn(GetParam())) {
        SCOPED_TRACE(attack.name);
        StartAfresh();
        game.log.Clear();
        ServeHonestly();
        for (const auto& [name, bytes] : site)
            if (name.starts_with(GetParam()))
                server.Serve("/" + name, attack.reply(bytes));

        // On a busy machine such short limits may end an honest transfer too, and the attack is then never met.
        const bool slow = attack.name == "silent" || attack.name == "trickling";
        HttpLimits& limits = HttpClient::Current().limits;
        limits.replyBytes = 4 << 20;
        if (slow)
            limits.whole = limits.wholeWhileImpatient = 300ms;
        const auto requests = countRequests();
        Visit();
        ASSERT_TRUE(slow || countRequests() > requests);
        ASSERT_FALSE(HasFailure());
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileFiles,
                         testing::Values("config/server", "config/index", "config/daily", "config/stories",
                                         "config/notifications", "config/carousel", "config/offers", "config/creatives",
                                         "chunks/", "bundles/", "images/"),
                         [](const auto& row) { return ReplaceAll(ReplaceAll(row.param, "config", ""), "/", ""); });

TEST_F(HostileServer, LeavesNothingBehindOnceItIsMended) {
    for (const std::string_view spared : {"none", "config/", ".json"}) {
        SCOPED_TRACE(spared);
        StartAfresh();
        for (const auto& [name, bytes] : site)
            server.Serve("/" + name, Contains(name, spared) ? bytes : bytes.substr(0, bytes.size() / 2));
        Visit();

        ServeHonestly();
        game.Restart();
        ReachGallery(game);
        OpenPicture(game, SERVER_PAGE);
        ColorOneRegion(game);
    }
}

TEST_F(HostileServer, CannotAimAnAddressAtThePlayersFiles) {
    Value::List urls, banners, offers, creatives, pages, textures;
    for (const std::string& aim : Aims()) {
        const int id = 1000 + int(urls.size());
        const Value resource = Value::Object{{"BundleName", aim}, {"ResourceName", aim}};
        urls.push_back(aim);
        banners.push_back(Value::Object{{"banner_url", aim}, {"pageid", id}});
        offers.push_back(
            Value::Object{{"Name", aim}, {"ImagePath", aim}, {"PackageName", aim}, {"W", 1}, {"Safe", true}});
        creatives.push_back(Value::Object{{"enabled", true}, {"name", aim}, {"creativeUrl", aim}, {"weight", 1}});
        pages.push_back(Value::Object{{"id", id}, {"alias", aim}, {"textureID", id}, {"resource", resource}});
        textures.push_back(Value::Object{{"id", id}, {"resource", resource}});
    }
    urls.push_back(server.Url("/chunk"));
    ServeHonestly();
    server.Serve("/config/index.json",
                 PrintJson(Value::Object{{"ServerContentUrl", saveFile.parent_path().string()}, {"ContentV2", urls}}));
    server.Serve("/chunk", PrintJson(Value::Object{{"Pages", pages}, {"Textures", textures}}));
    server.Serve("/config/carousel.json", PrintJson(banners));
    server.Serve("/config/offers.json", PrintJson(Value::Object{{"ItemsList", offers}}));
    server.Serve("/config/creatives.json", PrintJson(Value::Object{{"enabled", true}, {"creatives", creatives}}));

    // Whatever the game takes for a document or for an image, it caches.
    for (const std::string& bait : {std::string("{}"), site.at("images/banner-ocean.png")}) {
        StartAfresh();
        server.ServeOthers({bait});
        Visit(1000);
    }
    EXPECT_GT(server.Count("/UserPalette.json"), 0);
}

/// With the real limits of the HTTP client, measured by the clock on the wall.
TEST_F(HostileServer, HoldsUpTheStartOnlyAFewSecondsWhateverItCallsItself) {
    using WallClock = std::chrono::steady_clock;
    const Reply trickle{.body = " ", .delay = 5ms, .manner = Reply::Manner::Endless};
    std::string names;
    for (const char* host :
         {"127.0.0.1", "localhost", "127.1", "127.0.1", "2130706433", "0x7f000001", "0x7f.1", "0177.0.0.1", "0177.1"})
        names += fmt::format(R"("{}",)", ReplaceAll(server.Url("/chunks/slow.json"), "127.0.0.1", host));
    const std::string index = fmt::format(R"({{"ContentV2":[{}]}})", names.substr(0, names.size() - 1));

    struct Case {
        std::string name;
        std::vector<std::pair<std::string, Reply>> replies;
        bool serverPagesArrive;
    };
    for (const Case& row : std::vector<Case>{
             {"settings trickle", {{"/config/server-with-ads.json", trickle}}, true},
             {"index trickles", {{"/config/index.json", trickle}}, false},
             {"chunks trickle from nine names",
              {{"/config/index.json", {index}}, {"/chunks/slow.json", trickle}},
              false},
         }) {
        SCOPED_TRACE(row.name);
        StartAfresh();
        HttpClient::Current().limits = {};
        ServeHonestly();
        for (const auto& [path, reply] : row.replies)
            server.Serve(path, reply);

        const WallClock::time_point start = WallClock::now();
        game.WaitForMenu();
        EXPECT_LT(WallClock::now() - start, 8s);
        EXPECT_EQ(Content::Library::Pages().Get(SERVER_PAGE), nullptr);

        // The update goes on in the background, and each trickling transfer is given up at the stall limit.
        const auto& status = ApplicationSupport::ContentStatus::Current();
        const DateTime before = status.lastUpdateTime;
        ASSERT_TRUE(game.StepUntil([&] { return status.lastUpdateTime != before; }));
        EXPECT_LT(WallClock::now() - start, HttpClient::Current().limits.stall + 5s);
        EXPECT_EQ(Content::Library::Pages().Get(SERVER_PAGE) != nullptr, row.serverPagesArrive);
        EXPECT_EQ(server.Count("/chunks/slow.json"), row.replies.size() == 2 ? 9 : 0);
        Visit();
    }
}

TEST_F(HostileServer, CannotEraseASaveThroughAPageOfTheSameName) {
    ReachGallery(game);
    const std::string alias = Content::Library::Pages().Get(NUMBERED_PAGE)->alias;
    server.Serve("/config/index.json",
                 fmt::format(R"({{"ContentV2":["{}"],"ErasePages":[1000]}})", server.Url("/chunk")));
    server.Serve("/chunk", fmt::format(R"({{"Pages":[{{"id":1000,"alias":"{}"}}]}})", alias));
    StartAfresh();
    Visit();
    EXPECT_EQ(server.Count("/chunk"), 1);
}

} // namespace
} // namespace Testing
