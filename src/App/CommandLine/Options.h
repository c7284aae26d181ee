#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace App {

enum class Editor { Numbered, Matched };

/// What the command line of the game, or of playtest, asks for.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path picturesDir;
    std::filesystem::path settings; ///< Empty for the built-in ones.
    std::optional<Platform::Vec2i> size;
    std::string notification;
    std::optional<Editor> editor;
    bool verbose = false;

    // Only playtest has these.
    std::optional<Platform::DateTime> now;
    bool draw = false;

    [[nodiscard]] Platform::Vec2i WindowSize() const {
        return size.value_or(editor ? Platform::Vec2i(1440, 900) : Platform::Vec2i(540, 960));
    }
};

enum class Program { Game, Playtest };

/// The body of main(): reads the command line and runs the program with it. Whatever goes wrong becomes one line on
/// standard error and a failing exit status.
int RunProgram(Program program, int argc, char** argv, void (*run)(const Options&));

} // namespace App
