#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of this machine, running on threads of its own. Unknown paths get a 404.
///
///     server.Serve("/index.json", "{}");
///     server.Serve("/slow.json", {.body = "{}", .delay = 50ms});
class LoopbackServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// How a path answers, whatever the method.
    struct Reply {
        enum class Manner {
            Complete,
            Silent,  ///< Accepts the request and says nothing until Release().
            Endless, ///< Repeats the body for ever, with the delay each time.
            Halting, ///< Sends half of the body, and the rest after Release().
            CutOff,  ///< Sends half of the body and hangs up.
        };

        std::string body;
        int status = 200;
        Headers headers; ///< Such as Last-Modified.
        std::chrono::milliseconds delay{};
        Manner manner = Manner::Complete;
    };

    struct Request {
        /// Empty if it was not sent.
        [[nodiscard]] std::string Header(const std::string& name) const;

        std::string method;
        std::string path; ///< Unescaped, without the query.
        Headers headers;
        std::string body; ///< Of a multipart form: a line "name=content" for each part.
    };

    /// Secure speaks https with a certificate that it signed itself, which no client should accept.
    enum class Protocol { Plain, Secure };

    explicit LoopbackServer(Protocol protocol = Protocol::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and the path.
    [[nodiscard]] std::string Url(const std::string& path = "/") const;

    void Serve(const std::string& path, Reply reply);
    void Serve(const std::string& path, std::string body) { Serve(path, Reply{.body = std::move(body)}); }
    void Fail(const std::string& path, int status) { Serve(path, Reply{.status = status}); }
    void Redirect(const std::string& path, const std::string& location);
    /// Answers the paths that have no reply of their own from the files of a folder.
    void ServeFolder(const std::filesystem::path& folder);
    /// Answers the paths that have neither a reply nor a file.
    void ServeOthers(Reply reply);

    /// Lets the silent and halting replies, present and future, finish.
    void Release();
    /// From now on connections are refused.
    void Stop();

    /// In order of arrival.
    [[nodiscard]] std::vector<Request> Requests() const;
    [[nodiscard]] std::vector<Request> Requests(const std::string& path) const;
    [[nodiscard]] int Count(const std::string& path) const { return int(Requests(path).size()); }

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Testing
