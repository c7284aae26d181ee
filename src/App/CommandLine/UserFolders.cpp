/*
 * Finds the user's folders from environment variables, with fallbacks below the home folder. The
 * pictures folder is looked up in the desktop's user-dirs.dirs file first, and only then in the
 * environment.
 */
#include "App/CommandLine/UserFolders.h"

#include "Platform/Runtime/Strings.h"

#include <cstdlib>
#include <fstream>

namespace App {

namespace {

/// An unset or relative value does not count.
std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& fallback) {
    const char* value = std::getenv(variable);
    // An empty value fails this test as well, as its first character is the terminator.
    return value && value[0] == '/' ? value : fallback;
}

std::filesystem::path HomeFolder() {
    return FolderFromEnvironment("HOME", std::filesystem::current_path());
}

} // namespace

std::filesystem::path UserDataFolder() {
    return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() / ".local/share");
}

std::filesystem::path UserPicturesFolder() {
    // If the file can't be opened, the loop ends at once and the environment decides.
    std::ifstream list(FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        // XDG_PICTURES_DIR="$HOME/Images" splits into the name with its "=", the path and an empty
        // rest. A commented-out line has another first piece and is passed over.
        const std::vector<std::string_view> pieces = Platform::Split(line, '"');
        if (pieces.size() == 3 && pieces[0] == "XDG_PICTURES_DIR=")
            return Platform::ReplaceAll(pieces[1], "$HOME", HomeFolder().string());
    }
    return FolderFromEnvironment("XDG_PICTURES_DIR", HomeFolder() / "Pictures");
}

} // namespace App
