/*
 * Runs an httplib server with one thread for accepting and one more for each connection. A request
 * goes through a single handler: Receive records it and picks a reply under the mutex, then Answer
 * plays out that copy without holding the lock. The test's thread sets replies and reads requests
 * under the same mutex, and ends the waits of replies in progress through the flags released and
 * stopping.
 */
#include "Support/Platform/LoopbackServer.h"

#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Paths.h"

// Debian's library is built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {

namespace {

// Makes a new key and certificate in memory for each server. Subject and issuer are the same name
// and the key signs its own certificate, which is what makes it self-signed. The SSL context takes
// its own references, so both may be freed on return.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Platform::AsBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago, so that it already holds at the first handshake, until an hour from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// A thread for each connection, so that silent replies never starve the others.
class ThreadEach final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { threads.emplace_back(std::move(task)); }
    // Destroying a jthread joins it, so this returns only when the handlers have finished. One
    // that still waits for a flag would hold it up.
    void shutdown() override { threads.clear(); }

private:
    std::vector<std::jthread> threads;
};

} // namespace

// Shared by the test's thread, the listener and the connection threads. The mutex guards the
// replies, the folder, the requests and both flags.
struct LoopbackServer::State {
    Reply Receive(const httplib::Request& request) {
        Request received{request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body};
        // Multipart parts are flattened into the body: a field "id" with the content "7" becomes
        // the line "id=7".
        for (const auto& [name, part] : request.files)
            received.body += name + "=" + part.content + "\n";

        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(received));
        // A reply set for the path goes before a file of the folder, and that before otherReply.
        // The reply is returned as a copy, so a later Serve() does not change an answer in
        // progress.
        if (replies.contains(request.path))
            return replies[request.path];
        // The leading slash is dropped, as the path must be relative to the folder: "/a/b.json" is
        // looked up as "a/b.json".
        const auto file = folder.empty() ? std::nullopt : Platform::PathInside(folder, request.path.substr(1));
        if (file && Platform::Files::Exists(*file))
            return {.body = std::string(Platform::AsText(Platform::Files::ReadBytes(*file)))};
        return otherReply;
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        constexpr const char* TYPE = "application/octet-stream";
        // Waiting on stopping instead of sleeping lets Stop() cut a long delay short. A delay of
        // zero passes at once.
        WaitFor(stopping, reply.delay);
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());

        switch (reply.manner) {
        case Reply::Manner::Silent: WaitFor(released); [[fallthrough]];
        case Reply::Manner::Complete: response.set_content(reply.body, TYPE); break;
        case Reply::Manner::Endless:
            // The provider runs after Answer has returned, so it needs its own copy of the reply.
            // It never reports that it is done, so the body has no end of its own.
            response.set_chunked_content_provider(TYPE, [this, reply](std::size_t, httplib::DataSink& sink) {
                WaitFor(stopping, reply.delay);
                return sink.write(reply.body.data(), reply.body.size());
            });
            break;
        case Reply::Manner::Halting:
        case Reply::Manner::CutOff:
            // The full size is announced up front, so the client can tell that a body was cut off.
            // Of 5 bytes, 2 are sent at first; Halting sends the other 3 after the release, while
            // CutOff returns false, which ends the connection.
            response.set_content_provider(reply.body.size(), TYPE, [this, reply](auto, auto, httplib::DataSink& sink) {
                const std::size_t half = reply.body.size() / 2;
                if (!sink.write(reply.body.data(), half) || reply.manner == Reply::Manner::CutOff)
                    return false;
                WaitFor(released);
                return sink.write(reply.body.data() + half, reply.body.size() - half);
            });
            break;
        }
    }

    // Returns when the flag is up or the time is over, without telling which. The flag is passed
    // by reference, since it must be read afresh under the lock. The caller must not hold the
    // mutex, which is not recursive.
    void WaitFor(const bool& flag, std::chrono::milliseconds longest = std::chrono::minutes(5)) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, longest, [&] { return flag; });
    }

    void Raise(bool& flag) {
        const std::scoped_lock lock(mutex);
        // Set under the lock, so that a waiter cannot miss it between its check and its sleep.
        // Neither flag is ever lowered again.
        flag = true;
        changed.notify_all();
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::filesystem::path folder;
    Reply otherReply{.status = 404};
    std::vector<Request> requests;
    bool released = false;
    bool stopping = false;
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
    // Header names ignore case in HTTP. If a header was sent more than once, the first in the list
    // counts.
    for (const auto& [key, value] : headers)
        if (Platform::EqualsIgnoringCase(key, name))
            return value;
    return {};
}

LoopbackServer::LoopbackServer(Protocol protocol) : state(std::make_unique<State>()) {
    state->server = protocol == Protocol::Secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(state->Receive(request), response);
    };
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle);
    // The library takes ownership of the raw pointer.
    server.new_task_queue = [] { return std::make_unique<ThreadEach>().release(); };
    // An idle connection would hold up Stop().
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The default shares ports, so that two tests could be given the same one.
    int listening = -1;
    // Besides replacing the default, this catches the socket's descriptor for the listen() call
    // below. It is called during bind_to_any_port, while the local variable still exists.
    server.set_socket_options([&listening](int socket) { listening = socket; });

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    // The library's queue of five would make the rest of a batch wait a second for their connections.
    listen(listening, SOMAXCONN);
    state->origin = (protocol == Protocol::Secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    // The captured reference outlives the constructor, because it names the server that state
    // owns.
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // An immediate Stop() must find a server that is already running.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return state->origin + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location) {
    // Serve takes the lock, so it must not be held here.
    Serve(path, Reply{.status = 302, .headers = {{"Location", location}}});
}

void LoopbackServer::ServeFolder(const std::filesystem::path& folder) {
    const std::scoped_lock lock(state->mutex);
    state->folder = folder;
}

void LoopbackServer::ServeOthers(Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->otherReply = std::move(reply);
}

void LoopbackServer::Release() {
    state->Raise(state->released);
}

// May be called again, as the destructor does after an explicit stop. The recorded requests stay
// readable.
void LoopbackServer::Stop() {
    if (!state->listener.joinable())
        return;
    state->server->stop();
    // The listener ends only after the connection threads are joined, so both flags must go up
    // before the join; otherwise a silent reply could hold it for five minutes.
    state->Raise(state->stopping);
    Release();
    state->listener.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.path != path; });
    return requests;
}

} // namespace Testing
