/*
 * Runs the callback-style loaders and the blocking request against a loopback server. The
 * callbacks of the fixture append to events; EventsUpTo steps the engine until enough have
 * arrived, then takes the list and leaves it empty for the next stage. Downloads under way stand
 * in the task list of their loader class, and an entry must go when its download ends or is
 * stopped.
 */
#include "Foundation/Utility/Network/QuickHttpRequest.h"
#include "Foundation/Utility/Network/WWWLoader.h"
#include "Foundation/Utility/Network/WebRequestLoader.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/LoopbackServer.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Utility::Network;
using testing::ElementsAre;

class CallbackLoaders : public testing::Test, public Tracked {
protected:
    std::vector<std::string> EventsUpTo(std::size_t count) {
        EXPECT_TRUE(engine.StepUntil([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }

    template <class Loader>
    void CheckCaching(const std::string& name) {
        const std::string file = engine.folder / name;
        const auto start = [&] {
            Loader::Instance()->StartRoutine(Loader::StartDownloadWithCaching(url, onStart, onSuccess, onError, file));
        };
        server.Serve("/x", "first");
        start();
        EXPECT_THAT(EventsUpTo(2), ElementsAre("start", "first"));
        // The server now has other text, so hearing the old one again proves that the file was
        // read.
        server.Serve("/x", "second");
        start();
        EXPECT_THAT(EventsUpTo(2), ElementsAre("start", "first"));

        // Too large to be read.
        std::filesystem::resize_file(file, 1 << 30);
        start();
        EXPECT_THAT(EventsUpTo(2), ElementsAre("start", "error"));
        // A cache file that cannot be read is removed, so that the next start can download again.
        EXPECT_FALSE(Files::Exists(file));
    }

    Testing::LoopbackServer server;
    Testing::TestEngine engine;
    // Needs the server, which therefore has to be declared above.
    const std::string url = server.Url("/x");
    std::vector<std::string> events;
    const Callback<> onStart{this, [this] { events.emplace_back("start"); }};
    const DownloadCallback onSuccess{this, [this](const HttpResponse& response) { events.push_back(response.body); }};
    const DownloadCallback onError{this, [this] { events.emplace_back("error"); }};
};

TEST_F(CallbackLoaders, SecondDownloadOfAPendingUrlEndsSilently) {
    server.Serve("/x", "body");
    WebRequestLoader::Download(url, onStart, onSuccess, onError);
    WebRequestLoader::Download(url, onStart, onSuccess, onError);
    EXPECT_TRUE(WWWLoader::TaskList().empty());
    EXPECT_THAT(EventsUpTo(2), ElementsAre("start", "body"));
    EXPECT_EQ(server.Count("/x"), 1);

    // Stopped before its end, the routine must still take its entry out of the list, or later
    // downloads of this address would end silently.
    WebRequestLoader::Instance()->StartRoutine(WebRequestLoader::StartDownload(url, {}, {}, {})).Stop();
    EXPECT_TRUE(WebRequestLoader::TaskList().empty());
}

TEST_F(CallbackLoaders, FillReadAndDiscardTheirCacheFiles) {
    // The names hold a literal %20, which must survive the way through a file address without
    // turning into a space.
    CheckCaching<WebRequestLoader>("a%20b");
    CheckCaching<WWWLoader>("c%20d");
    // One reading was good and one met the oversized file.
    EXPECT_EQ(engine.log.Count("\t WWWLoader cache: reading " + url + " from file://"), 2);
}

TEST_F(CallbackLoaders, QueueKeepsToItsCapAndOutlivesAFailure) {
    const auto queue = WebRequestLoader::CreateQueue(2);
    for (const std::string& next : {server.Url("/a"), server.Url("/b"), std::string("relative"), server.Url("/c")})
        queue->Add(next, onStart, onSuccess, onError);
    EXPECT_THAT(events, ElementsAre("start", "start"));
    // The three full addresses are not served and end in an error. The relative one raises the
    // single logged exception, and the queue must go on and fall idle all the same.
    EXPECT_EQ(std::ranges::count(EventsUpTo(6), "error"), 3);
    EXPECT_FALSE(queue->Busy());
    EXPECT_EQ(engine.log.TakeExceptions().size(), 1u);
}

TEST_F(CallbackLoaders, QuickRequestBlocksForItsAnswer) {
    server.Serve("/x", "body");
    server.Fail("/empty", 204);
    server.Serve("/silent", {.manner = Testing::LoopbackServer::Reply::Manner::Silent});
    EXPECT_TRUE(QuickHttpRequest(url, 10'000).Successfull());
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
    // A 204 is an answer but no success, while a 404 or silence beyond the limit throws.
    EXPECT_FALSE(QuickHttpRequest(server.Url("/empty"), 10'000).Successfull());
    EXPECT_THROW(QuickHttpRequest(server.Url("/404"), 10'000), std::runtime_error);
    EXPECT_THROW(QuickHttpRequest(server.Url("/silent"), 50), std::runtime_error);
}

} // namespace
