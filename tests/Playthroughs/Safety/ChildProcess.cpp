#include "Playthroughs/Safety/ChildProcess.h"

#include "Platform/Storage/Files.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Testing {

using namespace Platform;

namespace {

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

FileDescriptor CreateForOutput(const std::filesystem::path& file) {
    return FileDescriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
}

} // namespace

bool Eventually(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command, Environment environment) {
    environment.insert({{"HOME", folder.Path()}, {"XDG_RUNTIME_DIR", folder.Path()}, {"SDL_AUDIODRIVER", "dummy"}});
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            environment.emplace(name, value);
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    const std::vector<char*> argv = NullTerminated(command), envp = NullTerminated(variables);

    // Unlike a pipe, a socket can be written to without a SIGPIPE when the program has died.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    input = FileDescriptor(ends[0]);
    const FileDescriptor streams[] = {FileDescriptor(ends[1]), CreateForOutput(folder / "output"),
                                      CreateForOutput(folder / "errors")};
    id = ::fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (id > 0)
        return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        ::dup2(streams[stream].Number(), stream);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    if (!status)
        ::waitpid(id, nullptr, 0);
}

void ChildProcess::Send(const std::string& text) {
    ::send(input.Number(), text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::Signal(int signal) {
    if (!status)
        ::kill(id, signal);
}

std::string ChildProcess::Output() const {
    return Files::ReadText(folder / "output");
}

std::string ChildProcess::Errors() const {
    return Files::ReadText(folder / "errors");
}

bool ChildProcess::Running() {
    if (int end = 0; !status && ::waitpid(id, &end, WNOHANG) == id)
        status = WIFEXITED(end) ? WEXITSTATUS(end) : -WTERMSIG(end);
    return !status;
}

int ChildProcess::Wait() {
    if (!Eventually([this] { return !Running(); }))
        throw std::runtime_error("The program does not end. It said: " + Errors());
    return *status;
}

} // namespace Testing
