/*
 * Carries one HTTP request through libcurl and writes the outcome to the caller's response. The
 * constructor prepares the handle; then Begin() adds it to the client's multi handle, or Perform()
 * blocks until it is done. Finish() and Abort() store the result and take the transfer off the
 * client through Leave(). WatchTime() adds limits on stalls, rate and total time. A host that
 * proves too slow is noted in the client's impatientUntil, and transfers created before that time
 * use a separate limit for the whole.
 */
#include "Platform/Network/CurlTransfer.h"

#include "Platform/Runtime/Math.h"
#include "Platform/Runtime/Strings.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsThisMachine(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

} // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, HttpResponse& response, HttpClient& client)
    : client(client), curl(client.Curl()), limits(client.limits), host(request.uri.Host()),
      impatient(std::chrono::steady_clock::now() < client.impatientUntil[host]), response(response) {
    if (!easy)
        throw std::bad_alloc();
    SetUpConnection(request.uri);
    SetUpBody(request);
    SetUpHeaders(request);
    // To libcurl zero means no limit, so negative values become that.
    Set(CURLOPT_TIMEOUT, long{std::max(request.timeoutSeconds, 0)});
    Set(CURLOPT_ERRORBUFFER, errorText);
    // Leads from the bare easy handle back to this object, as the callbacks' data pointers do, so
    // the object must stay at its address while the handle is in use.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
}

void CurlTransfer::SetUpConnection(const Uri& uri) {
    Set(CURLOPT_URL, uri.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same protocols as the first address.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, long{limits.redirects});
    Set(CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, since signals concern the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Or else aborting would wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);

    // Parsing the system's whole list of authorities takes several frames; its hashed folder is read on demand.
    char* authorities = nullptr;
    // The bundle file is given up only if libcurl names a folder; otherwise it remains the source
    // of authorities.
    if (curl->easyGetinfo(easy.get(), CURLINFO_CAPATH, &authorities) == CURLE_OK && authorities)
        Set(CURLOPT_CAINFO, nullptr);

    if (IsThisMachine(host))
        Set(CURLOPT_PROXY, "");
    else
        client->usedRemoteServer = true;
}

void CurlTransfer::SetUpBody(const HttpRequest& request) {
    if (request.method == HttpMethod::Get || request.method == HttpMethod::Head) {
        Set(CURLOPT_NOBODY, long{request.method == HttpMethod::Head});
    } else if (request.method == HttpMethod::Post && !request.form.empty()) {
        form.reset(curl->mimeInit(easy.get()));
        for (const FormSection& section : request.form) {
            curl_mimepart* part = curl->mimeAddpart(form.get());
            curl->mimeName(part, section.name.c_str());
            // libcurl copies this data, so the sections need not outlive the setup.
            curl->mimeData(part, section.data.data(), section.data.size());
            if (!section.fileName.empty())
                curl->mimeFilename(part, section.fileName.c_str());
            if (!section.contentType.empty())
                curl->mimeType(part, section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form.get());
    } else {
        // With the size given, the body may be empty or contain zero bytes. libcurl does not copy
        // it, so the request's body must live until the transfer ends.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        // POSTFIELDS makes the request a POST; for a PUT only the verb is replaced.
        if (request.method == HttpMethod::Put)
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }
}

void CurlTransfer::SetUpHeaders(const HttpRequest& request) {
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and send the rest as a line of its own.
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            throw std::invalid_argument("The HTTP header \"" + name + "\" contains a line break");
        hasContentType |= EqualsIgnoringCase(name, "Content-Type");
        // The semicolon is libcurl's notation for a header with no value; a bare colon would
        // remove the header instead.
        AddHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    // Without this, libcurl would label the body as a URL-encoded form.
    if (request.method == HttpMethod::Put && !hasContentType)
        AddHeader("Content-Type: application/octet-stream");
    // Removes the Expect header, with which libcurl may wait for the server's go-ahead before
    // sending a body.
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void CurlTransfer::AddHeader(const std::string& line) {
    // Appending returns the head of the same list, so ownership is released first; otherwise
    // reset() would free the list it is being given.
    headers.reset(curl->slistAppend(headers.release(), line.c_str()));
}

void CurlTransfer::Begin() {
    client->transfers.insert(this);
    curl->multiAddHandle(client->multi, easy.get());
}

void CurlTransfer::Perform(std::chrono::milliseconds timeout) {
    // Replaces the request's own timeout from the constructor, as libcurl uses whichever of the
    // two options was set last.
    Set(CURLOPT_TIMEOUT_MS, long(timeout.count()));
    Finish(curl->easyPerform(easy.get()));
}

void CurlTransfer::Leave() {
    // Does nothing for a transfer that never began or has already left, so every ending may call
    // it.
    if (client && client->transfers.erase(this))
        curl->multiRemoveHandle(client->multi, easy.get());
}

curl_off_t CurlTransfer::Measure(CURLINFO what) const {
    curl_off_t value = 0;
    curl->easyGetinfo(easy.get(), what, &value);
    return value;
}

float CurlTransfer::Progress() const {
    const curl_off_t total = Measure(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // The total is -1 while the length is unknown, which gives 0; 50 of 200 bytes gives 0.25.
    return total > 0 ? Clamp01(float(Measure(CURLINFO_SIZE_DOWNLOAD_T)) / float(total)) : 0;
}

void CurlTransfer::Finish(CURLcode code) {
    // Checked first, because libcurl reports a callback's refusal as a mere write error.
    if (receivedBytes > limits.replyBytes)
        return Abort("The reply is too large");
    // Only a timeout without a single byte received counts against the host here.
    if (code == CURLE_OPERATION_TIMEDOUT && receivedBytes == 0)
        LosePatience();
    if (code != CURLE_OK)
        return Abort(errorText[0] ? errorText : curl->easyStrerror(code));
    long status = 0;
    curl->easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response = HttpResponse::WithStatus(int(status), std::move(receivedBody));
    response.headers = std::move(receivedHeaders);
    Leave();
}

void CurlTransfer::Abort(std::string error) {
    response = HttpResponse::Failure(std::move(error));
    Leave();
}

void CurlTransfer::WatchTime(std::chrono::steady_clock::duration sinceLastPoll) {
    // Both directions count, so a long upload is not taken for a stall.
    const curl_off_t moved = curl_off_t(receivedBytes) + Measure(CURLINFO_SIZE_UPLOAD_T);
    // An unchanged total lengthens the stall, and any movement sets it back to zero.
    stalledFor = std::exchange(movedBytes, moved) == moved ? stalledFor + sinceLastPoll : sinceLastPoll.zero();
    runningFor += sinceLastPoll;
    const bool stalled = stalledFor > limits.stall;
    if (stalled || TooSlow(moved) || runningFor > (impatient ? limits.wholeWhileImpatient : limits.whole)) {
        LosePatience();
        Abort(stalled ? "The server stopped answering" : "The server is too slow");
    }
}

bool CurlTransfer::TooSlow(curl_off_t moved) {
    // The rate is measured from the first bytes moved, so waiting for the server to begin is not
    // judged here.
    if (!periodStart) {
        if (moved > 0)
            periodStart = runningFor;
        return false;
    }
    if (runningFor - *periodStart < limits.stall)
        return false;
    const auto seconds = std::chrono::duration<double>(runningFor - *periodStart).count();
    // At a least rate of 1000 bytes a second, a period of 10 s needs 10000 bytes, and 9000 is too
    // slow.
    if (double(moved - periodStartBytes) < seconds * double(limits.leastRate))
        return true;
    // Each period is judged alone, so a fast beginning cannot make up for a later crawl.
    periodStart = runningFor;
    periodStartBytes = moved;
    return false;
}

void CurlTransfer::LosePatience() {
    // A server that is merely slow must get a full chance again.
    if (!impatient)
        client->impatientUntil[host] = std::chrono::steady_clock::now() + limits.impatience;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // Headers and body share one limit. Returning less than was offered makes libcurl stop the
    // transfer, and Finish() then gives the reason.
    if ((transfer.receivedBytes += size) > transfer.limits.replyBytes)
        return 0;
    transfer.receivedBody.append(data, size);
    return size;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if ((transfer.receivedBytes += size) > transfer.limits.replyBytes)
        return 0;
    const std::string_view line(data, size);
    // Each reply in a chain of redirects opens with a status line, so clearing here keeps only the
    // last reply's headers.
    if (line.starts_with("HTTP/"))
        transfer.receivedHeaders.clear();
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        transfer.receivedHeaders.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    return size;
}

} // namespace Platform
