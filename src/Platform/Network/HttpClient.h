#pragma once

#include "Platform/Network/HttpResponse.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Lifetime.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Platform {

class CurlTransfer;
struct CurlLibrary;

/// What ends a transfer that sets no time-out. The times are real ones, whatever the Clock.
struct HttpLimits {
    std::chrono::milliseconds connect{6'000};
    /// Without a byte in either direction, or, once the server has begun to answer, with fewer than `leastRate`
    /// bytes a second over a whole such period.
    std::chrono::milliseconds stall{8'000};
    std::size_t leastRate = 1024;
    std::chrono::milliseconds whole{60'000}; ///< A server that sends just fast enough may never finish.
    /// For `impatience` after a transfer has run out of time, new ones to that host get only this long in all. Or
    /// else a row of requests to a dead server would wait out the limits one after the other.
    std::chrono::milliseconds wholeWhileImpatient{2'000};
    std::chrono::milliseconds impatience{20'000};
    std::size_t replyBytes = 64 << 20;
    int redirects = 10;
};

/// Moves every HttpTransfer on, once a frame and without waiting.
class HttpClient : public Tracked {
public:
    static HttpClient& Current() { return Global<HttpClient>(); }

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    /// Whether a server has yet to finish an answer.
    [[nodiscard]] bool Busy() const { return !transfers.empty(); }
    /// Sleeps until a server has something to say, or that long; not at all unless Busy(). For a host whose frames
    /// would otherwise run far ahead of the network.
    void WaitForActivity(std::chrono::milliseconds longest);
    /// Whether any request of this run went to another machine.
    [[nodiscard]] bool UsedRemoteServer() const { return usedRemoteServer; }

    /// Blocks until the answer is complete. Not for use during play.
    HttpResponse SendAndWait(const HttpRequest& request, std::chrono::milliseconds timeout);

    HttpLimits limits;
    /// Set by a host or a test: false keeps every request off the network, true spares the device its check.
    std::optional<bool> networkReachable;

private:
    friend class CurlTransfer;

    void Poll();
    /// Opens the library at the first need.
    std::shared_ptr<const CurlLibrary> Curl();

    std::shared_ptr<const CurlLibrary> curl;
    void* multi = nullptr; ///< With the library.
    std::unordered_set<CurlTransfer*> transfers;
    std::chrono::steady_clock::time_point lastPoll = std::chrono::steady_clock::now();
    std::unordered_map<std::string, std::chrono::steady_clock::time_point> impatientUntil; ///< By host.
    bool usedRemoteServer = false;
};

} // namespace Platform
