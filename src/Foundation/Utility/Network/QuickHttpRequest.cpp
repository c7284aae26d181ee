/*
 * Sends its one request in the constructor and keeps the answer for the accessors.
 */
#include "Foundation/Utility/Network/QuickHttpRequest.h"

#include "Platform/Network/HttpClient.h"

namespace Utility::Network {

QuickHttpRequest::QuickHttpRequest(std::string_view fileUrl, int timeoutMilliseconds) {
    const Platform::HttpRequest request{.uri = Platform::Uri(fileUrl), .method = Platform::HttpMethod::Head};
    httpWebResponse =
        Platform::HttpClient::Current().SendAndWait(request, std::chrono::milliseconds(timeoutMilliseconds));
    // A throw here leaves no object behind, so callers learn of this failure from the exception
    // and not from Successfull().
    if (!httpWebResponse->Succeeded())
        throw std::runtime_error(request.uri.ToString() + ": " + httpWebResponse->error);
}

} // namespace Utility::Network
