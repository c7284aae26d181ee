#pragma once

#include "Platform/Runtime/Routine.h"

#include <string>

namespace Utility::Velmora::ltv_client_api::Network {

/// Single requests with no cache and no retry. A body is sent as ASCII, with "?" for every other character.
/// Unless it succeeds, a request throws a std::runtime_error that gives the address, the body and the error.
struct TilvoWebRequestUtility {
    static Platform::Routine SendPutRequest(std::string text, std::string_view headerType, std::string url);
    /// `reply` must outlive the routine, as a local of the one that awaits it does.
    static Platform::Routine SendPostRequest(std::string json, std::string_view headerType, std::string url,
                                             std::string& reply);
};

} // namespace Utility::Velmora::ltv_client_api::Network
