/*
 * Runs real HTTP transfers against a server on the loopback address, and checks what comes back as
 * well as what the server received. A transfer moves on only while the engine steps, so the tests
 * step until it is done or until the server has reached a wanted state. The limits belong to the
 * current HttpClient and are shortened where a test must run into them, or stretched to an hour
 * where another limit is to act first.
 */
#include "Platform/Network/HttpClient.h"
#include "Platform/Network/HttpTransfer.h"
#include "Platform/Runtime/Strings.h"
#include "Support/Platform/LoopbackServer.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using Testing::LoopbackServer;
using Manner = LoopbackServer::Reply::Manner;

class Http : public testing::Test {
protected:
    // Runs one request to its end. The transfer must not be done right after it is made, since
    // results are delivered by engine steps; the response is then moved out of the transfer.
    HttpResponse Send(HttpRequest request) {
        HttpTransfer transfer(std::move(request));
        EXPECT_FALSE(transfer.IsDone());
        EXPECT_TRUE(engine.StepUntil([&] { return transfer.IsDone(); }));
        return transfer.TakeResponse();
    }

    HttpResponse Get(const std::string& url) { return Send({Uri(url)}); }
    Uri At(const std::string& path) { return Uri(server.Url(path)); }

    // Declared before the engine and so destroyed after it: the server is still there while the
    // engine shuts down.
    LoopbackServer server;
    Testing::TestEngine engine;
};

TEST_F(Http, CarriesEachMethodWithItsHeadersAndBody) {
    // The body begins with a UTF-8 byte order mark, which Text() leaves out of its result.
    server.Serve("/x", {.body = "\xEF\xBB\xBFhello", .headers = {{"Last-Modified", "Fri, 15 Mar 2024 10:00:00 GMT"}}});

    const HttpResponse got = Send({.uri = At("/x"), .headers = {{"X-Token", "7"}}});
    EXPECT_EQ(got.Text(), "hello");
    EXPECT_EQ(got.LastModified(), DateTime(2024, 3, 15, 10));
    const HttpResponse head = Send({At("/x"), HttpMethod::Head});
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.body, "");
    // The s suffix keeps the length of the literal, so the zero byte does not end the body and the
    // test can see that all three bytes arrive.
    Send({.uri = At("/x"), .method = HttpMethod::Put, .body = "a\0\xFF"s});
    Send(
        {.uri = At("/x"), .method = HttpMethod::Post, .headers = {{"Content-Type", "application/json"}}, .body = "{}"});
    Send({.uri = At("/x"), .method = HttpMethod::Post, .form = {{"a", "1"}, {"b", "2", "b.txt", "text/plain"}}});

    std::vector<std::string> seen;
    for (const LoopbackServer::Request& request : server.Requests())
        seen.push_back(request.method + " " + request.body);
    ASSERT_THAT(seen, testing::ElementsAre("GET ", "HEAD ", "PUT a\0\xFF"s, "POST {}", "POST a=1\nb=2\n"));
    EXPECT_EQ(server.Requests()[0].Header("x-token"), "7");
    EXPECT_EQ(server.Requests()[3].Header("Content-Type"), "application/json");
    // A line break in a header value would start a second header, so the request is refused with
    // an exception instead of being sent.
    EXPECT_THROW(Send({.uri = At("/x"), .headers = {{"A", "1\r\nB: 2"}}}), std::invalid_argument);
}

TEST_F(Http, ErrorStatusIsAProtocolError) {
    server.Fail("/busy", 503);
    for (const auto& [path, status] : {std::pair("/missing", 404), std::pair("/busy", 503)}) {
        const HttpResponse response = Get(server.Url(path));
        EXPECT_EQ(response.result, HttpResult::ProtocolError);
        EXPECT_THAT(response.error, HasSubstr(std::to_string(status)));
    }
}

TEST_F(Http, EveryBrokenServerEndsInAConnectionError) {
    // The stall limit ends the silent and the halting reply. The size limit ends the endless one:
    // 24 pieces of 4096 bytes make 98,304, and the 25th goes over 100,000.
    HttpClient::Current().limits = {.stall = 400ms, .replyBytes = 100'000};
    server.Serve("/silent", {.manner = Manner::Silent});
    server.Serve("/halting", {.body = "0123456789", .manner = Manner::Halting});
    server.Serve("/cut", {.body = "0123456789", .manner = Manner::CutOff});
    server.Serve("/endless", {.body = std::string(4096, 'x'), .manner = Manner::Endless});
    server.Redirect("/loop", "/loop");
    // Permission to read local files covers the address the caller gave, not one that a server
    // redirects to, so this must fail although the request below sets allowLocalFile.
    server.Redirect("/file", Uri::FromPath(engine.WriteFile("secret", "secret")).ToString());

    for (const char* path : {"/silent", "/halting", "/cut", "/endless", "/loop", "/file"}) {
        const HttpResponse response = Send({.uri = At(path), .allowLocalFile = true});
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << path;
        EXPECT_NE(response.error, "") << path;
        // Bytes that arrived before the failure are dropped, so a caller cannot take half a reply
        // for a whole one.
        EXPECT_EQ(response.body, "") << path;
    }
    server.Stop();
    EXPECT_EQ(Get(server.Url()).result, HttpResult::ConnectionError);
}

TEST_F(Http, TricklingServerIsGivenUpAndItsNextRequestsGetLittleTime) {
    // Each assignment to the limits below replaces the whole struct, so a field it does not name
    // goes back to its default.
    HttpLimits& limits = HttpClient::Current().limits;
    server.Serve("/trickle", {.body = "x", .delay = 5ms, .manner = Manner::Endless});
    server.Serve("/silent", {.manner = Manner::Silent});
    server.Serve("/slow", {.body = "at last", .delay = 200ms});

    // With no impatience the failure leaves no mark. The next request is answered after 200 ms,
    // which would not fit into the 20 ms granted to a server that has just failed.
    limits = {.stall = 1h, .whole = 100ms, .impatience = 0s};
    EXPECT_EQ(Get(server.Url("/trickle")).error, "The server is too slow");
    limits = {.stall = 1h, .whole = 1h, .wholeWhileImpatient = 20ms};
    EXPECT_EQ(Get(server.Url("/slow")).body, "at last");

    // This time the failure is remembered for an hour, so the following request gets 20 ms in all
    // instead of the hour in whole, and ends with the other message.
    limits = {.stall = 100ms, .impatience = 1h};
    EXPECT_EQ(Get(server.Url("/silent")).error, "The server stopped answering");
    limits = {.stall = 1h, .whole = 1h, .wholeWhileImpatient = 20ms};
    EXPECT_EQ(Get(server.Url("/silent")).error, "The server is too slow");
}

TEST_F(Http, TransferThatTricklesIsGivenUpAtTheStallLimit) {
    HttpLimits& limits = HttpClient::Current().limits;
    // One byte every 5 ms is about 200 bytes a second, under the least rate of 1024; 2048 bytes
    // every 40 ms are about 51,200 and pass. The steady reply then reaches 40,000 bytes after some
    // 0.8 s, well past the stall limit. Both whole limits are an hour so that neither can be what
    // ends a transfer.
    limits = {.stall = 300ms, .leastRate = 1024, .whole = 1h, .wholeWhileImpatient = 1h, .replyBytes = 40'000};
    server.Serve("/trickle", {.body = "x", .delay = 5ms, .manner = Manner::Endless});
    server.Serve("/steady", {.body = std::string(2048, 'x'), .delay = 40ms, .manner = Manner::Endless});

    // Another spelling of the same server gets no more time.
    const std::string url = server.Url("/trickle");
    for (const std::string& spelling : {url, ReplaceAll(url, "127.0.0.1", "localhost")}) {
        SCOPED_TRACE(spelling);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Get(spelling).error, "The server is too slow");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    }
    // Fast enough, it runs until something else ends it.
    EXPECT_EQ(Get(server.Url("/steady")).error, "The reply is too large");
}

TEST_F(Http, RequestMaySetAShorterTimeOut) {
    // The client would wait an hour, so only the one second set by the request itself can end
    // this.
    HttpClient::Current().limits.stall = 1h;
    server.Serve("/silent", {.manner = Manner::Silent});
    EXPECT_EQ(Send({.uri = At("/silent"), .timeoutSeconds = 1}).result, HttpResult::ConnectionError);
}

TEST_F(Http, FollowsRedirectsAndKeepsOnlyTheLastHeaders) {
    server.Redirect("/old", server.Url("/new"));
    server.Serve("/new", {.body = "moved", .delay = 30ms});
    const HttpResponse response = Get(server.Url("/old"));
    EXPECT_EQ(response.body, "moved");
    // The redirect carried a Location header and the final reply did not, so finding none shows
    // that headers of earlier replies are discarded.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    LoopbackServer impostor(LoopbackServer::Protocol::Secure);
    impostor.Serve("/", "trust me");
    EXPECT_THAT(Get(impostor.Url()).error, HasSubstr("self-signed certificate"));
    // The connection is dropped while it is being secured, before any request has been sent over
    // it.
    EXPECT_EQ(impostor.Count("/"), 0);
}

TEST_F(Http, ReportsProgressAndIsNotBlamedForAPause) {
    // The server sends half of the body and holds the rest until Release, so progress stands at
    // 500 of 1000 bytes.
    server.Serve("/big", {.body = std::string(1000, 'x'), .manner = Manner::Halting});
    HttpClient::Current().limits.stall = 1s;
    HttpTransfer transfer({At("/big")});
    ASSERT_TRUE(engine.StepUntil([&] { return transfer.Progress() == 0.5f; }));

    // No step runs for longer than the stall limit. That silence is the program's own, so the step
    // after it must not end the transfer.
    std::this_thread::sleep_for(1100ms);
    engine.Step();
    server.Release();
    ASSERT_TRUE(engine.StepUntil([&] { return transfer.IsDone(); }));
    EXPECT_EQ(transfer.Response().body.size(), 1000u);
}

TEST_F(Http, SilentServerHoldsUpNeitherAnAbortNorTheExit) {
    HttpClient::Current().limits.stall = 1h;
    server.Serve("/silent", {.manner = Manner::Silent});
    // Held in an optional so that the test can destroy the transfer while it is still waiting.
    std::optional<HttpTransfer> transfer(HttpRequest{At("/silent")});
    ASSERT_TRUE(engine.StepUntil([&] { return server.Count("/silent") == 1; }));
    transfer.reset();
    // Checked without a step in between: destroying the transfer must free the client at once.
    EXPECT_FALSE(HttpClient::Current().Busy());

    transfer.emplace(HttpRequest{At("/silent")});
    ASSERT_TRUE(engine.StepUntil([&] { return server.Count("/silent") == 2; }));
    // The transfer object outlives the restart. Its request is ended with an error, so its owner
    // is not left waiting for an answer.
    engine.Restart();
    EXPECT_EQ(transfer->Response().result, HttpResult::ConnectionError);
}

TEST_F(Http, PackagedHostAnswersFromItsFolderAndNowhereElse) {
    engine.WriteFile("site/config/a b.json", "{}");
    const std::string secret = engine.WriteFile("secret", "secret");
    const std::string site = "https://packaged.invalid/";

    EXPECT_EQ(Get(site + "config/a b.json?v=2").body, "{}");
    // These try to leave the folder by dots, by escaped dots or slashes and by an absolute path.
    // The rest name a file followed by a zero byte, a folder, and the root itself. The escaped
    // slashes matter because they turn into separators only when the path is decoded:
    // config%2F..%2F..%2Fsecret becomes config/../../secret.
    for (const std::string& path : {"../secret"s, "%2e%2e/secret"s, "..%2Fsecret"s, "config%2F..%2F..%2Fsecret"s,
                                    secret, Uri::Escape(secret), "config/a b.json%00x"s, "config"s, ""s})
        EXPECT_EQ(Get(site + path).status, 404) << path;

    // A PUT is reported as a success but stores nothing, as the GET after it shows.
    EXPECT_TRUE(Send({.uri = Uri(site + "event"), .method = HttpMethod::Put, .body = "{}"}).Succeeded());
    EXPECT_EQ(Get(site + "event").status, 404);
    EXPECT_FALSE(HttpClient::Current().UsedRemoteServer());
}

TEST_F(Http, ReadsFilesOnlyWhenAllowed) {
    // The file name really contains the characters %20. FromPath must escape the percent sign, or
    // a file with a space in its name would be looked for.
    const Uri file = Uri::FromPath(engine.WriteFile("a%20b.txt", "text"));
    EXPECT_EQ(Send({.uri = file, .allowLocalFile = true}).body, "text");
    EXPECT_EQ(Send({.uri = file}).result, HttpResult::ConnectionError);
    // Permission does not make everything readable: a missing file, a device that never ends, a
    // folder and a foreign scheme all end as errors.
    for (const char* url : {"/no/such/file", "/dev/zero", "/", "ftp://127.0.0.1/x"})
        EXPECT_EQ(Send({.uri = Uri(url), .allowLocalFile = true}).result, HttpResult::ConnectionError) << url;
}

} // namespace
