/*
 * Drives the transfers that have joined it through one libcurl multi handle, which is opened
 * together with the library when Curl() is first called. Each Poll() lets libcurl work, hands
 * finished exchanges to their CurlTransfer, then has those still in the set check their time
 * limits. SendAndWait() goes round this loop and blocks on a transfer of its own.
 */
#include "Platform/Network/HttpClient.h"

#include "Platform/Network/CurlTransfer.h"
#include "Platform/Network/LocalAnswers.h"
#include "Platform/Runtime/Frame.h"

#include <algorithm>
#include <vector>

namespace Platform {

HttpClient::HttpClient() {
    Phases().Poll.Add(this, &HttpClient::Poll);
}

HttpClient::~HttpClient() {
    // Relies on Abort() taking the transfer out of `transfers`. The multi handle goes only after
    // the last one has left.
    while (Busy())
        (*transfers.begin())->Abort("The program is ending");
    if (multi)
        curl->multiCleanup(multi);
}

std::shared_ptr<const CurlLibrary> HttpClient::Curl() {
    if (!curl) {
        curl = CurlLibrary::Open();
        multi = curl->multiInit();
    }
    return curl;
}

void HttpClient::WaitForActivity(std::chrono::milliseconds longest) {
    if (Busy())
        curl->multiPoll(multi, nullptr, 0, int(longest.count()), nullptr);
}

HttpResponse HttpClient::SendAndWait(const HttpRequest& request, std::chrono::milliseconds timeout) {
    if (!NeedsServer(request))
        return AnswerLocally(request, limits.replyBytes);
    HttpResponse response;
    CurlTransfer(request, response, *this).Perform(timeout);
    return response;
}

void HttpClient::Poll() {
    // The time that the program spent paused is not the server's fault.
    const auto now = std::chrono::steady_clock::now();
    // With a stall limit of 8 s, a pause of a minute counts as 2 s. `lastPoll` moves on even when
    // idle, so a new transfer is not charged for the time before it.
    const auto sinceLastPoll =
        std::min<std::chrono::steady_clock::duration>(now - std::exchange(lastPoll, now), limits.stall / 4);
    if (!Busy())
        return;

    int count = 0;
    curl->multiPerform(multi, &count);
    while (const CURLMsg* finished = curl->multiInfoRead(multi, &count)) {
        void* transfer = nullptr;
        curl->easyGetinfo(finished->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->Finish(finished->data.result);
    }
    // Walks a copy, because WatchTime() may abort a transfer and so change the set.
    for (CurlTransfer* transfer : std::vector(transfers.begin(), transfers.end()))
        transfer->WatchTime(sinceLastPoll);
}

} // namespace Platform
