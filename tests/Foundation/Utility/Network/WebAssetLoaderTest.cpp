/*
 * Runs web asset requests against a loopback server and compares the order of their events with
 * what is expected. Watch builds a request whose handlers write to events, Run starts it, and
 * Finish steps the engine until the routine is done and takes the events. Requests for one address
 * and method are shared while they are pending, so asking again may return the request already
 * there and add handlers to it. Silent and halting answers are held back until Release, which lets
 * a test act in the middle of a transfer.
 */
#include "Foundation/Utility/Network/WebAssetLoader.h"

#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/LoopbackServer.h"
#include "Support/Platform/RecordingAudio.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Utility::Network;
using enum CachingStrategy;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = Testing::LoopbackServer::Reply::Manner;

class WebRequest : public testing::Test, public Tracked {
protected:
    /// A request whose results are noted in `events`.
    WebAssetRequest& Watch(const std::string& url, CachingStrategy strategy = None) {
        // Captures the bare pointer, which stays valid because the names passed here are string
        // literals.
        const auto note = [this](const char* event) { return Unowned([this, event] { events.emplace_back(event); }); };
        return WebAssetLoader::Get(url)
            .Caching(strategy, URLManager::GetCacheLocationFromUrl)
            .OnStart(note("start"))
            .OnTextReceived({this, [this](const std::string& text) { events.push_back("text " + text); }})
            .OnTextureReceived(note("texture"))
            .OnAudioClipReceived(note("clip"))
            .OnAssetBundleReceived({this, [this](const auto& bundle) { events.push_back(bundle ? "bundle" : "null"); }})
            .OnError(note("error"))
            .OnCompleted(note("done"));
    }

    /// The events up to the end of the run.
    std::vector<std::string> Finish(const RoutineHandle& run) {
        EXPECT_TRUE(engine.StepUntil([&] { return run.IsDone(); }));
        return std::exchange(events, {});
    }

    std::vector<std::string> Fetch(const std::string& path, CachingStrategy strategy,
                                   WebAssetContentType type = WebAssetContentType::Default) {
        return Finish(Watch(server.Url(path), strategy).AssetType(type).Run());
    }

    std::string Cached(const std::string& name) {
        // This is the same place as "data/" in the engine's folder, where the tests plant their
        // files.
        const std::string file = URLManager::Local(name);
        return Files::Exists(file) ? Files::ReadText(file) : "(none)";
    }

    void AwaitRequests(std::size_t count) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine.StepUntil([&] { return server.Requests().size() >= count; }));
    }

    // Members are destroyed from last to first: the engine goes before the list and the server,
    // which its handlers may still use.
    Testing::LoopbackServer server;
    std::vector<std::string> events;
    Testing::TestEngine engine;
};

TEST_F(WebRequest, StrategiesChooseBetweenServerAndCache) {
    struct Case {
        CachingStrategy strategy;
        bool hasFile, serverIsUp;
        const char* lastModified;
        std::vector<std::string> events;
        // The methods are joined in the order received, so HEADGET is a HEAD followed by a GET.
        std::string requests, fileAfterwards;
    };
    const char* const OLDER = "Thu, 01 Jan 2015 00:00:00 GMT";
    const char* const NEWER = "Sat, 01 Jan 2022 00:00:00 GMT";
    // LocalFirst with a file sends nothing and reports no start. In these rows RemoteFirst and
    // NewerFirst report no start either, and they fall back on the file when the server fails.
    // NewerFirst without a file goes straight to GET; with one it asks by HEAD and downloads only
    // if Last-Modified is later than the file's date, 1 January 2020. The word "soon" is no date,
    // so the file stands.
    const Case cases[] = {
        {None, true, true, "", {"start", "text new", "done"}, "GET", "old"},
        {None, true, false, "", {"start", "error", "done"}, "GET", "old"},
        {LocalFirst, true, true, NEWER, {"text old", "done"}, "", "old"},
        {LocalFirst, false, true, "", {"start", "text new", "done"}, "GET", "new"},
        {LocalFirst, false, false, "", {"start", "error", "done"}, "GET", "(none)"},
        {RemoteFirst, true, true, OLDER, {"text new", "done"}, "GET", "new"},
        {RemoteFirst, true, false, "", {"text old", "done"}, "GET", "old"},
        {RemoteFirst, false, false, "", {"error", "done"}, "GET", "(none)"},
        {NewerFirst, false, true, OLDER, {"text new", "done"}, "GET", "new"},
        {NewerFirst, true, true, NEWER, {"text new", "done"}, "HEADGET", "new"},
        {NewerFirst, true, true, OLDER, {"text old", "done"}, "HEAD", "old"},
        {NewerFirst, true, true, "soon", {"text old", "done"}, "HEAD", "old"},
        {NewerFirst, true, false, NEWER, {"text old", "done"}, "HEAD", "old"},
    };
    for (const Case& test : cases) {
        const std::string number = std::to_string(&test - cases);
        SCOPED_TRACE(number);
        // Each case gets its own address and file, so none finds the cache of another. The file
        // name keeps the escaped form of the path, and the query ?v=1 added below has no part in
        // it.
        const std::string name = "a%20b/" + number, path = "/a b/" + number;
        if (test.hasFile)
            Files::SetLastWriteTime(engine.WriteFile("data/" + name, "old"), DateTime(2020, 1, 1));
        server.Serve(path, {"new", test.serverIsUp ? 200 : 500, {{"Last-Modified", test.lastModified}}});

        EXPECT_EQ(Fetch(path + "?v=1", test.strategy), test.events);
        EXPECT_EQ(Cached(name), test.fileAfterwards);
        std::string requests;
        for (const auto& request : server.Requests(path))
            requests += request.method;
        EXPECT_EQ(requests, test.requests);
    }
}

TEST_F(WebRequest, LocalFirstCachesBeforeItsHandlersAndRemoteFirstAfter) {
    server.ServeOthers({"new"});
    for (const auto& [strategy, name, seen] : {std::tuple(LocalFirst, "a", "new"), {RemoteFirst, "b", "(none)"}}) {
        // Runs inside the text handler and looks at the disk at that moment. A LocalFirst handler
        // may already open the cached file, while a RemoteFirst handler must not count on it.
        const auto check = [this, name = name, seen = seen] { EXPECT_EQ(Cached(name), seen); };
        Finish(Watch(server.Url("/") + name, strategy).OnTextReceived({this, check}).Run());
    }
}

TEST_F(WebRequest, RemoteFirstLogsBothFailuresInOrder) {
    // The address is neither served nor cached, so both ways fail, and the server's 404 must be
    // logged before the missing file.
    Fetch("/x", RemoteFirst);
    EXPECT_THAT(engine.log.Lines(),
                ElementsAre(HasSubstr("RequestFromRemote #0 (Get : "), HasSubstr("RequestFromCache #0 (Get : "),
                            testing::ContainsRegex("#1 .*error: .*404"), testing::ContainsRegex("#0 .*No such file"),
                            testing::ContainsRegex("#2 .file://.* cache @")));
}

TEST_F(WebRequest, CallersShareOneSendAndCannotChangeItMidway) {
    server.Serve("/x", {.body = "text", .manner = Manner::Silent});
    const std::string url = server.Url("/x");
    WebAssetRequest& request = Watch(url);
    // The method is part of what makes two requests the same.
    EXPECT_NE(&WebAssetLoader::Head(url), &request);
    request.Run();

    // Watch finds the running request and adds a second set of handlers, which is why each event
    // comes twice below. Caching, called within Watch, and AssetType come too late to change the
    // send, and each logs an error.
    const RoutineHandle second = Watch(url).Timeout(0).AssetType(WebAssetContentType::Texture).Run();
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), ElementsAre(HasSubstr("can't caching"), HasSubstr("asset type")));
    server.Release();
    EXPECT_THAT(Finish(second), ElementsAre("start", "start", "text text", "text text", "done", "done"));
    EXPECT_EQ(server.Count("/x"), 1);
    // A finished request is forgotten with its handlers, so this one is new and reports once.
    EXPECT_THAT(Fetch("/x", None), ElementsAre("start", "text text", "done"));
}

TEST_F(WebRequest, AbandonedSendBlocksNobody) {
    server.Serve("/x", {.body = "text", .manner = Manner::Silent});
    const std::string url = server.Url("/x");
    Watch(url).Run().Stop();
    EXPECT_FALSE(HttpClient::Current().Busy());
    // Drops the start that the stopped run had reported.
    events.clear();

    // The waiter joins the request that the sender began. Stopping the sender must not take the
    // answer away from it.
    const RoutineHandle sender = WebAssetLoader::Get(url).Run();
    const RoutineHandle waiter = Watch(url).Run();
    sender.Stop();
    server.Release();
    EXPECT_THAT(Finish(waiter), ElementsAre("start", "text text", "done"));
}

TEST_F(WebRequest, FinishRemovesItsOwnEntryAndNoOther) {
    server.ServeOthers({"text"});
    const std::string url = server.Url("/x");
    // The method changes after the request was listed under GET, so finishing has to remove the
    // entry under its original key. Holding the pointer keeps the old object alive; otherwise a
    // new request could be given the same address and the comparison below would mean nothing.
    const auto changed = WebAssetLoader::Get(url).SetMethod(HttpMethod::Head).shared_from_this();
    Finish(changed->Run());
    EXPECT_NE(&WebAssetLoader::Get(url), changed.get());

    std::shared_ptr<WebAssetRequest> next;
    // Asks for the address again while the first request is completing. The old entry must be gone
    // by then, and the end of the first run must not remove the new one.
    const auto askAgain = [&] { next = WebAssetLoader::Get(url).shared_from_this(); };
    Finish(Watch(url, RemoteFirst).OnCompleted({this, askAgain}).Run());
    EXPECT_EQ(&WebAssetLoader::Get(url), next.get());
}

TEST_F(WebRequest, ProgressRisesWithoutRepeatsToOne) {
    server.Serve("/x", {.body = "0123456789", .manner = Manner::Halting});
    std::vector<float> reports;
    const RoutineHandle run =
        Watch(server.Url("/x")).OnDownloadingProgress({this, [&](float p) { reports.push_back(p); }}).Run();
    // Reads back() without a check, so the report of 0 must have arrived by now. The server halts
    // after half of the ten bytes, which gives 0.5; the idle frames that follow must not report it
    // again.
    ASSERT_TRUE(engine.StepUntil([&] { return reports.back() > 0; }));
    engine.Step(3);
    server.Release();
    Finish(run);
    EXPECT_THAT(reports, ElementsAre(0, 0.5f, 1));
}

TEST_F(WebRequest, SendsBodiesAndHeaders) {
    server.ServeOthers({});
    // A zero byte and bytes that are not valid UTF-8 show whether the body is cut or converted as
    // text.
    const Bytes binary{0xFF, 0, 0xC3};
    Finish(WebAssetLoader::Put(server.Url(), binary).SetHeader("X-A", "1").Run());
    Finish(WebAssetLoader::Post(server.Url(), "a b&c").Run());
    Finish(WebAssetLoader::Post(server.Url(), std::vector<FormSection>{{"name", "value"}}).Run());
    // An answer to HEAD has no body, so the handler for bytes must stay silent.
    Finish(WebAssetLoader::Head(server.Url()).OnBytesReceived([] { ADD_FAILURE(); }).Run());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(ToBytes(requests[0].body), binary);
    EXPECT_EQ(requests[0].Header("X-A"), "1");
    EXPECT_EQ(requests[1].body, "a%20b%26c");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[2].body, "name=value\n");
}

TEST_F(WebRequest, UndecodableAssetIsAnErrorAndNeverStaysInTheCache) {
    const std::string png(AsText(EncodePng(Bitmap(2, 2))));
    for (const auto& [type, good, event] : {std::tuple(WebAssetContentType::Texture, png, std::string("texture")),
                                            {WebAssetContentType::AudioClip, Testing::WavFile(0.01), "clip"}}) {
        // The event name doubles as the path and as the name of the cache file.
        const std::string path = "/" + event;
        server.Serve(path, "junk");
        EXPECT_THAT(Fetch(path, LocalFirst, type), ElementsAre("start", "error", "done"));
        EXPECT_THAT(Fetch(path, RemoteFirst, type), ElementsAre("error", "done"));
        EXPECT_EQ(Cached(event), "(none)");

        // Now the damage is in the cache and the server is well: LocalFirst must download after
        // all and replace the file.
        engine.WriteFile("data" + path, "junk");
        server.Serve(path, good);
        EXPECT_THAT(Fetch(path, LocalFirst, type), ElementsAre("start", event, "done"));
        EXPECT_EQ(Cached(event), good);
    }
}

TEST_F(WebRequest, BundlesUseTheBundleCacheAndADamagedOneArrivesAsNull) {
    constexpr auto BUNDLE = WebAssetContentType::AssetBundle;
    server.Serve("/b", "junk");
    // A damaged bundle is handed over as null and raises no error event, unlike a damaged texture
    // or clip.
    EXPECT_THAT(Fetch("/b", LocalFirst, BUNDLE), ElementsAre("start", "null", "done"));

    BundleWriter writer;
    writer.AddTexture("owl", Bitmap(1, 1));
    server.Serve("/b", std::string(AsText(writer.Finish())));
    EXPECT_THAT(Fetch("/b", LocalFirst, BUNDLE), ElementsAre("start", "bundle", "done"));
    EXPECT_EQ(Cached("b"), "(none)");

    server.Stop();
    // The server is gone and no caching strategy is set, yet the bundle arrives from the bundle
    // cache. Asking for another version misses that cache and fails.
    EXPECT_THAT(Fetch("/b", None, BUNDLE), ElementsAre("start", "bundle", "done"));
    EXPECT_THAT(Finish(Watch(server.Url("/b")).AssetType(BUNDLE).Version(2, 0).Run()), testing::Contains("error"));
}

TEST_F(WebRequest, UrlCanNeitherReadNorOverwriteThePlayersFiles) {
    server.ServeOthers({"evil"});
    const std::string save = engine.WriteFile("data/Saves/owl.cbsave", "mine");
    for (const CachingStrategy strategy : {LocalFirst, RemoteFirst, NewerFirst}) {
        // %2e%2e stands for two dots, so the path would lead out of /x to the save. The text is
        // still delivered, but not written there.
        EXPECT_THAT(Fetch("/x/%2e%2e/Saves/owl.cbsave", strategy), ElementsAre("start", "text evil", "done"));
        EXPECT_THAT(Finish(Watch(save, strategy).Run()), testing::Contains("error"));
    }
    // Shows both that a local file can be read once it is allowed, and that the save kept its
    // content.
    EXPECT_THAT(Finish(Watch(save).AllowLocalFile().Run()), testing::Contains("text mine"));
}

TEST_F(WebRequest, FailingCacheWriteOrHandlerStillFinishes) {
    server.ServeOthers({"text"});
    // A plain file where /file/below would need a folder.
    engine.WriteFile("data/file", "");
    std::vector<std::string> written;
    // Notes the file and returns true, which makes the write fail. Only /full gets this far; the
    // other two paths fail earlier, though each of the three logs an error.
    Files::FailWrites([&](Files::WriteStep, const Files::Path& file) { return written.push_back(file), true; });
    for (const char* path : {"/", "/file/below", "/full"})
        EXPECT_THAT(Fetch(path, LocalFirst), ElementsAre("start", "text text", "done")) << path;
    EXPECT_THAT(written, ElementsAre(URLManager::Local("full")));
    EXPECT_EQ(engine.log.Count("SaveToCache Error"), 3);
    // The hook refers to a local list and must not outlive this test.
    Files::FailWrites(nullptr);

    // Not run here: the Fetch below joins this request, so the throwing handler is called first
    // and the others must still get their turn.
    WebAssetLoader::Get(server.Url()).OnSuccess([] { throw std::runtime_error("handler"); });
    EXPECT_THAT(Fetch("/", None), ElementsAre("start", "text text", "done"));
    EXPECT_EQ(engine.log.TakeExceptions().size(), 1u);
}

TEST_F(WebRequest, FactoryRefusesUnusableArguments) {
    for (const char* url : {"", " \t", "chunks/1.json"})
        EXPECT_THROW(WebAssetLoader::Get(url), std::invalid_argument) << url;
    // A batch with no places could not start anything.
    EXPECT_THROW(WebAssetLoader::Batch(0), std::invalid_argument);
}

TEST_F(WebRequest, BatchKeepsToItsCapAndWaitsForLateAdditions) {
    server.ServeOthers({.manner = Manner::Silent});
    const auto batch = WebAssetLoader::Batch(9);
    for (int i = 0; i < 12; ++i)
        batch->Add(Watch(server.Url("/" + std::to_string(i)), LocalFirst));
    batch->OnComplete({this, [this] { events.emplace_back("all"); }});
    const RoutineHandle run = batch->Run();

    AwaitRequests(9);
    // Added while the nine places are taken; the batch may not end before this one too is done,
    // which makes 12 + 1 = 13.
    batch->Add(Watch(server.Url("/late")));
    // Gives a tenth request time to start wrongly. The nine events are the nine starts, as no
    // answer is out yet.
    engine.Step(5);
    EXPECT_EQ(events.size(), 9u);
    server.Release();
    const std::vector<std::string> all = Finish(run);
    EXPECT_EQ(std::ranges::count(all, "done"), 13);
    EXPECT_EQ(all.back(), "all");
    EXPECT_FALSE(batch->Started());
}

TEST_F(WebRequest, BatchEndsInTheFrameOfItsLastAnswer) {
    // Files on this machine answer in the frame after the asking: two at once, and the third when a place is free.
    const auto batch = WebAssetLoader::Batch(2);
    for (const char* name : {"a", "b", "c"})
        batch->Add(Watch(Uri::FromPath(engine.WriteFile(name, name)).ToString()).AllowLocalFile());
    const RoutineHandle run = batch->Run();
    int frames = 0;
    for (; !run.IsDone() && frames < 10; ++frames)
        engine.Step();
    // The first step answers a and b and starts c, the second answers c. A third would mean that
    // the batch notices its end a frame late.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(std::ranges::count(events, "done"), 3);
}

TEST_F(WebRequest, EveryKindOfFailureFreesItsPlaceInTheBatch) {
    // Shortens the wait for the silent server, which would otherwise hold the test up.
    HttpClient::Current().limits.stall = std::chrono::milliseconds(500);
    server.Serve("/silent", {.manner = Manner::Silent});
    server.Serve("/cut", {.body = "0123", .manner = Manner::CutOff});
    engine.WriteFile("data/last", "reached");
    // With a single place, a failure that kept it would block everything behind it, and the last
    // request would not be reached.
    const auto batch = WebAssetLoader::Batch(1);
    for (const char* path : {"/404", "/silent", "/cut"})
        batch->Add(Watch(server.Url(path), RemoteFirst));
    // This request and the next raise an exception instead of reporting events; these are the two
    // counted below.
    batch->Add(Watch(server.Url("/no-path")).Caching(LocalFirst, [](std::string_view) { return ""; }));
    batch->Add(Watch(server.Url("/no-strategy"), CachingStrategy(9)));
    batch->Add(Watch(server.Url("/last"), LocalFirst));

    EXPECT_THAT(Finish(batch->Run()),
                ElementsAre("error", "done", "error", "done", "error", "done", "text reached", "done"));
    EXPECT_EQ(engine.log.TakeExceptions().size(), 2u);
    EXPECT_TRUE(WebAssetLoader::Batch(1)->Run().IsDone());
}

TEST_F(WebRequest, ExitInTheMiddleOfABatchCallsNobody) {
    server.ServeOthers({.manner = Manner::Silent});
    const auto batch = WebAssetLoader::Batch(1);
    // RemoteFirst reports no start, and the cap of 1 keeps /b waiting, so the list is still empty
    // when the restart comes. Any event found afterwards was caused by the restart itself.
    batch->Add(Watch(server.Url("/a"), RemoteFirst)).Add(Watch(server.Url("/b"))).Run();
    AwaitRequests(1);
    engine.Restart();
    EXPECT_THAT(events, ElementsAre());
}

} // namespace
