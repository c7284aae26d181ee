#pragma once

#include "Platform/Runtime/Global.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct SharedItem {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

/// Hands links, files and messages to other programs of the desktop, never through a shell.
class Launcher {
public:
    using Command = std::vector<std::string>;

    static Launcher& Current() { return Global<Launcher>(); }

    /// Opens an http, https, market or amzn link. Anything else is logged and refused, which gives false. So is a store
    /// link that no program here takes, or any link when no program can be started to open it; a native toast says so.
    bool OpenLink(std::string_view url);
    /// Whether a program of this desktop is set to take links of the scheme. While programs are not started, the
    /// schemes of handledSchemes are.
    bool HandlesScheme(std::string_view scheme);
    /// The desktop has no share sheet: the file opens in the program that the user has chosen for its kind.
    void Share(SharedItem item);
    /// Starts a program from the search path and does not wait for it. False if it could not be started.
    bool Start(Command command);

    /// Off unless the desktop host switches it on: until then everything is only recorded.
    bool startsPrograms = false;
    std::set<std::string, std::less<>> handledSchemes;

    std::deque<std::string> openedLinks;
    std::deque<SharedItem> sharedItems;
    std::deque<Command> commands;

private:
    /// Runs a program to its end, and gives what it wrote, or nothing if it could not run or failed.
    std::optional<std::string> Ask(Command command);

    std::vector<int> children;
};

} // namespace Platform
