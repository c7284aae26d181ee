/*
 * Decides whether a request needs a server, and answers the others from the site folder or from a
 * local file. Callers ask NeedsServer() first and turn to AnswerLocally() when it says no. Every
 * refusal comes back as a response, with a connection error or a status, so callers handle it like
 * a server's answer.
 */
#include "Platform/Network/LocalAnswers.h"

#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Paths.h"

namespace Platform {

namespace {

HttpResponse AnswerFromFile(const std::filesystem::path& file, HttpMethod method, std::size_t maxBytes) {
    std::error_code error;
    // A missing file ends here too, through `error`. The size is tested before anything is read,
    // so even a HEAD request fails for a file over the limit.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return HttpResponse::Failure(FileError("read", file, error).what());
    if (size > maxBytes)
        return HttpResponse::Failure(file.string() + " is too large");
    try {
        HttpResponse response = HttpResponse::WithStatus(200);
        response.SetLastModified(Files::LastWriteTime(file));
        if (method != HttpMethod::Head)
            response.body = AsText(Files::ReadBytes(file, maxBytes));
        return response;
    } catch (const FileError& failure) {
        return HttpResponse::Failure(failure.what());
    }
}

} // namespace

bool IsPackaged(const Uri& uri) {
    return uri.IsWeb() && uri.Host() == "packaged.invalid";
}

std::optional<std::filesystem::path> PackagedFile(const Uri& uri) {
    const std::string path = uri.LocalPath();
    const std::size_t start = path.find_first_not_of('/');
    // LocalPath() is unescaped, so "%00" arrives as a zero byte, at which system calls would end
    // the name. A path of slashes alone names no file.
    if (start == std::string::npos || path.find('\0') != std::string::npos)
        return std::nullopt;
    const auto file = PathInside(Application::Current().siteFolder, path.substr(start));
    return file && Files::Exists(*file) ? file : std::nullopt;
}

bool IsRemote(const Uri& uri) {
    return uri.IsWeb() && !IsPackaged(uri);
}

bool NeedsServer(const HttpRequest& request) {
    // An unset `networkReachable` also differs from false, so only an explicit false keeps remote
    // requests from the network.
    return IsRemote(request.uri) && HttpClient::Current().networkReachable != false;
}

HttpResponse AnswerLocally(const HttpRequest& request, std::size_t maxBytes) {
    if (IsRemote(request.uri))
        return HttpResponse::Failure("The network is unreachable");
    // A file URI without `allowLocalFile` falls through to the refusal below, as it is not
    // packaged either.
    if (request.uri.IsFile() && request.allowLocalFile)
        return AnswerFromFile(request.uri.LocalPath(), request.method, maxBytes);
    if (!IsPackaged(request.uri))
        return HttpResponse::Failure("Only http and https addresses may be requested");

    // What is sent to the packaged host is accepted, and goes nowhere.
    if (request.method == HttpMethod::Put || request.method == HttpMethod::Post)
        return HttpResponse::WithStatus(200);
    const auto file = PackagedFile(request.uri);
    // A file that is not there is a 404, thus a protocol error; one that exists but cannot be read
    // is a connection error.
    return file ? AnswerFromFile(*file, request.method, maxBytes) : HttpResponse::WithStatus(404);
}

} // namespace Platform
