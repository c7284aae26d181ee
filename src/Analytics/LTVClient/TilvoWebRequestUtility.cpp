/*
 * Builds the two kinds of request on one shared coroutine, Send(), which parses the address,
 * transfers the body, waits and then checks the outcome. The public methods differ in the HTTP
 * method, the error text and whether a reply is wanted.
 */
#include "Analytics/LTVClient/TilvoWebRequestUtility.h"

#include "Platform/Network/HttpTransfer.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"

#include <stdexcept>

namespace Utility::Velmora::ltv_client_api::Network {

using namespace Platform;

namespace {

// Works by code point, not by byte, so a two-byte "é" becomes one "?" and not two.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (char32_t character : DecodeUtf8(text))
        ascii += character < 0x80 ? char(character) : '?';
    return ascii;
}

/// `fault` is the text of the error, with places for the address, the body and the reason.
Routine Send(HttpMethod method, std::string body, std::string contentType, std::string url, std::string_view fault,
             std::string* reply) {
    // The address is parsed first, so a malformed one fails before a transfer exists.
    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri)
        throw std::runtime_error(Format(fault, url, body, "the address is not a URL"));

    HttpTransfer transfer(
        {.uri = *uri, .method = method, .headers = {{"Content-Type", contentType}}, .body = ToAscii(body)});
    co_await UntilDone(transfer);
    if (!transfer.Response().Succeeded())
        throw std::runtime_error(Format(fault, url, body, transfer.Response().error));
    // Reached only after success: a failed POST leaves the caller's string as it was. PUT passes
    // null, and its response text is dropped.
    if (reply)
        *reply = transfer.Response().Text();
}

} // namespace

Routine TilvoWebRequestUtility::SendPutRequest(std::string text, std::string_view headerType, std::string url) {
    return Send(HttpMethod::Put, std::move(text), std::string(headerType), std::move(url),
                "Ex in Put Request ,Url = {0}, json = {1}, error = {2}", nullptr);
}

Routine TilvoWebRequestUtility::SendPostRequest(std::string json, std::string_view headerType, std::string url,
                                                std::string& reply) {
    return Send(HttpMethod::Post, std::move(json), std::string(headerType), std::move(url),
                "Ex in Post Request , Url = {0}, json = {1}, error = {2}", &reply);
}

} // namespace Utility::Velmora::ltv_client_api::Network
