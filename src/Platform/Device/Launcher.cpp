#include "Platform/Device/Launcher.h"

#include "Platform/Device/History.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Network/LocalAnswers.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Strings.h"

#include <fmt/format.h>

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr std::string_view NO_STORE = "There is no app store here to open this link.";
constexpr std::string_view NO_BROWSER = "There is no program here to open this link.";

/// The program gets a session of its own and none of our files, so it may outlive the game and not hold its lock. Its
/// standard output goes to `output` if that is given.
std::optional<pid_t> Spawn(Launcher::Command& command, std::optional<int> output = std::nullopt) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0)
        return child;
    Log::Warning(fmt::format("Cannot start {}: {}", command[0], std::generic_category().message(error)));
    return std::nullopt;
}

} // namespace

bool Launcher::OpenLink(std::string_view url) {
    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri || !(uri->IsWeb() || uri->Scheme() == "market" || uri->Scheme() == "amzn")) {
        Log::Warning(fmt::format("Refused to open \"{}\": it is neither a web link nor a store link", url));
        return false;
    }
    Remember(openedLinks, uri->ToString());

    // Otherwise the tap would seem to do nothing.
    if (!uri->IsWeb() && !HandlesScheme(uri->Scheme())) {
        Log::Warning(fmt::format("No program of this desktop opens {} links", uri->Scheme()));
        NativeToast::Show({.message = std::string(NO_STORE), .seconds = 3.5f});
        return false;
    }
    // No browser can reach the packaged host.
    const auto packagedPage = IsPackaged(*uri) ? PackagedFile(*uri) : std::nullopt;
    if (!Start({"xdg-open", packagedPage ? std::filesystem::absolute(*packagedPage).string() : uri->ToString()}) &&
        startsPrograms) {
        NativeToast::Show({.message = std::string(NO_BROWSER), .seconds = 3.5f});
        return false;
    }
    return true;
}

bool Launcher::HandlesScheme(std::string_view scheme) {
    if (!startsPrograms)
        return handledSchemes.contains(scheme);
    const std::optional<std::string> handler =
        Ask({"xdg-mime", "query", "default", fmt::format("x-scheme-handler/{}", scheme)});
    return handler && !Trim(*handler).empty();
}

std::optional<std::string> Launcher::Ask(Command command) {
    Remember(commands, command);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const std::optional<pid_t> child = Spawn(command, ends[1]);
    ::close(ends[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t count; child && (count = ::read(ends[0], buffer, sizeof buffer)) != 0;)
        if (count > 0)
            answer.append(buffer, std::size_t(count));
        else if (errno != EINTR)
            break;
    ::close(ends[0]);
    int status = 0;
    if (!child || ::waitpid(*child, &status, 0) != *child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

void Launcher::Share(SharedItem item) {
    // An absolute path cannot be taken for an option or a link.
    if (!item.file.empty())
        Start({"xdg-open", std::filesystem::absolute(item.file).string()});
    Remember(sharedItems, std::move(item));
}

bool Launcher::Start(Command command) {
    Remember(commands, command);
    if (!startsPrograms)
        return false;
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const std::optional<pid_t> child = Spawn(command);
    if (child)
        children.push_back(*child);
    return child.has_value();
}

} // namespace Platform
