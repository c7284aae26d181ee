#include "Platform/Device/Launcher.h"

#include "Platform/Device/History.h"
#include "Platform/Network/LocalAnswers.h"
#include "Platform/Runtime/Log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

/// The program gets a session of its own and none of our files, so it may outlive the game and not hold its lock.
std::optional<pid_t> Spawn(Launcher::Command& command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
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

    // No browser can reach the packaged host.
    const auto packagedPage = IsPackaged(*uri) ? PackagedFile(*uri) : std::nullopt;
    Start({"xdg-open", packagedPage ? std::filesystem::absolute(*packagedPage).string() : uri->ToString()});
    return true;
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
