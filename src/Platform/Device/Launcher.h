#pragma once

#include "Platform/Runtime/Global.h"

#include <deque>
#include <filesystem>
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

    /// Opens an http, https, market or amzn link. Anything else is logged and refused, which gives false.
    bool OpenLink(std::string_view url);
    /// The desktop has no share sheet: the file opens in the program that the user has chosen for its kind.
    void Share(SharedItem item);
    /// Starts a program from the search path and does not wait for it. False if it could not be started.
    bool Start(Command command);

    /// Off unless the desktop host switches it on: until then everything is only recorded.
    bool startsPrograms = false;

    std::deque<std::string> openedLinks;
    std::deque<SharedItem> sharedItems;
    std::deque<Command> commands;

private:
    std::vector<int> children;
};

} // namespace Platform
