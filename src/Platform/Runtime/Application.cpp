/*
 * Finds the data folder from the program's own path: /usr/bin/NAME gives /usr/share/games/NAME if
 * that is a folder, else /usr/share.
 */
#include "Platform/Runtime/Application.h"

namespace Platform {

std::filesystem::path Application::DefaultShareFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    const auto share = program.parent_path().parent_path() / "share";
    auto installed = share / "games" / program.filename();
    std::error_code error;
    return std::filesystem::is_directory(installed, error) ? installed : share;
}

} // namespace Platform
