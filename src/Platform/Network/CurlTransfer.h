#pragma once

#include "Platform/Network/CurlLibrary.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Handle.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Platform {

/// One exchange with a server, through libcurl. Private to this folder.
class CurlTransfer {
public:
    /// The response is filled in when the exchange ends. Both must outlive the transfer.
    CurlTransfer(const HttpRequest& request, HttpResponse& response, HttpClient& client);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() { Leave(); }

    /// Joins the client, which moves it on from frame to frame.
    void Begin();
    /// In place of Begin(): does it all now.
    void Perform(std::chrono::milliseconds timeout);

    [[nodiscard]] float Progress() const;

    void Finish(CURLcode code);
    void Abort(std::string error);
    /// Aborts if nothing has moved for too long, or if the whole takes too long.
    void WatchTime(std::chrono::steady_clock::duration sinceLastPoll);

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl->easySetopt(easy.get(), option, value);
    }

    void SetUpConnection(const Uri& uri);
    void SetUpBody(const HttpRequest& request);
    void SetUpHeaders(const HttpRequest& request);
    void AddHeader(const std::string& line);
    [[nodiscard]] curl_off_t Measure(CURLINFO what) const;
    [[nodiscard]] bool TooSlow(curl_off_t moved);
    void LosePatience();
    void Leave();

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);

    Handle<HttpClient> client;
    std::shared_ptr<const CurlLibrary> curl; ///< Kept by each transfer, which may outlive the client.
    HttpLimits limits;
    std::string host;
    bool impatient; ///< The host had just let another transfer run out of time.
    HttpResponse& response;
    HttpHeaders receivedHeaders;
    std::string receivedBody;
    std::size_t receivedBytes = 0; ///< Headers included.
    curl_off_t movedBytes = 0;
    std::chrono::steady_clock::duration stalledFor{};
    /// Since the first byte, the rate is judged over consecutive periods of the stall limit.
    std::optional<std::chrono::steady_clock::duration> periodStart;
    curl_off_t periodStartBytes = 0;
    std::chrono::steady_clock::duration runningFor{};
    char errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl->slistFreeAll};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl->mimeFree};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl->easyInit(), curl->easyCleanup};
};

} // namespace Platform
