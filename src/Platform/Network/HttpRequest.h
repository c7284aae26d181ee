#pragma once

#include "Platform/Network/Uri.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Head, Post, Put };
std::string_view ToString(HttpMethod method);

/// Names and values in order; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One part of a multipart form: a field, or a file if it has a file name.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    Uri uri;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::string body;
    std::vector<FormSection> form; ///< If there is any, a POST sends this in place of the body.
    int timeoutSeconds = 0;        ///< For the whole transfer. With 0 only the client's own limits hold.
    bool allowLocalFile = false;   ///< Never set it for a URI that a server named.
};

} // namespace Platform
