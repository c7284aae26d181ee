/*
 * Gives each HTTP method its name as spelt in the enum; a value outside the enum throws.
 */
#include "Platform/Network/HttpRequest.h"

namespace Platform {

std::string_view ToString(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "Get";
    case HttpMethod::Head: return "Head";
    case HttpMethod::Post: return "Post";
    case HttpMethod::Put: return "Put";
    }
    throw std::out_of_range("Unknown HTTP method");
}

} // namespace Platform
