/*
 * Starts a request on construction, either through a CurlTransfer or as a deferred local answer.
 * Both write to the same `response`, whose result tells when it is done.
 */
#include "Platform/Network/HttpTransfer.h"

#include "Platform/Network/CurlTransfer.h"
#include "Platform/Network/LocalAnswers.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

HttpTransfer::HttpTransfer(HttpRequest message) : request(std::move(message)) {
    if (NeedsServer(request)) {
        remote = std::make_unique<CurlTransfer>(request, response, HttpClient::Current());
        remote->Begin();
    } else {
        Defer({this, [this] { response = AnswerLocally(request, HttpClient::Current().limits.replyBytes); }});
    }
}

// Defined here because destroying `remote` needs the complete CurlTransfer. Being declared last,
// it goes before the request and response it was given.
HttpTransfer::~HttpTransfer() = default;

float HttpTransfer::Progress() const {
    return IsDone() ? 1 : remote ? remote->Progress() : 0;
}

} // namespace Platform
