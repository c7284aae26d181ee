/*
 * Turns the command line into Options and runs the program inside one error boundary.
 * DeclareOptions() ties each option to a field and a parsing function; the CLI11 parser calls
 * these while it parses, and an error thrown there takes the same way out as one from the program
 * itself. Folders not given are filled in after parsing, before the program runs.
 */
#include "App/CommandLine/Options.h"

#include "App/CommandLine/UserFolders.h"
#include "Platform/Runtime/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {

using namespace Platform;

namespace {

// "540x960" gives (540, 960). A side that is not a number counts as 0, which is below the smallest
// and so is refused by the range check.
Vec2i ParseSize(const std::string& text) {
    constexpr int SMALLEST = 64, LARGEST = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const Vec2i size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // The count is needed too: "540" alone is both the front and the back piece and would pass as
    // 540x540. A size is in range exactly when clamping leaves it unchanged: 9000x960 would become
    // 8192x960, so it is refused.
    if (sides.size() != 2 || size != glm::clamp(size, SMALLEST, LARGEST))
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", SMALLEST, LARGEST));
    return size;
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text, "yyyy-MM-dd HH:mm:ss");
    if (!now)
        throw CLI::ValidationError("--now", "expected \"YYYY-MM-DD HH:MM:SS\"");
    return *now;
}

Editor ParseEditor(const std::string& text) {
    if (text != "numbered" && text != "matched")
        throw CLI::ValidationError("--editor", "expected numbered or matched");
    return text == "numbered" ? Editor::Numbered : Editor::Matched;
}

void DeclareOptions(CLI::App& parser, Program program, Options& options) {
    // The stored callback copies `parse` but refers to `field`, so the Options must still be alive
    // when the parser runs.
    const auto add = [&](const char* name, const char* argument, const char* help, auto& field, auto parse) {
        const auto store = [&field, parse](const std::string& text) { field = parse(text); };
        parser.add_option_function<std::string>(name, store, help)->type_name(argument);
    };
    // Made absolute at parsing, so a relative path keeps its meaning if the working folder changes
    // later.
    const auto path = [](const std::string& text) { return std::filesystem::absolute(text); };

    add("--data-dir", "DIR", "The player's files; default $XDG_DATA_HOME/coloring-book", options.dataDir, path);
    add("--pictures-dir", "DIR", "Where saved pictures go; default your pictures folder", options.picturesDir, path);
    add("--settings", "FILE", "Read in place of the built-in settings", options.settings, path);
    add("--size", "WxH", "The window; default 540x960", options.size, ParseSize);
    // Kept as plain text here; Describe() checks that it is a JSON object.
    add("--notification", "JSON", "Start as if opened from a notification with this payload", options.notification,
        std::identity());
    add("--editor", "numbered|matched", "Start an authoring editor on the working folder", options.editor, ParseEditor);
    parser.add_flag("--verbose", options.verbose, "Write the game's log to standard error");
    // For the game these are not declared, so the parser rejects them as unknown.
    if (program == Program::Playtest) {
        add("--now", "TIME", "The local clock at the start, \"YYYY-MM-DD HH:MM:SS\"", options.now, ParseNow);
        parser.add_flag("--draw", options.draw, "Draw every changed frame to the end, for timing");
    }
}

} // namespace

int RunProgram(Program program, int argc, char** argv, void (*run)(const Options&)) {
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "A coloring book." : "The whole game without a window, driven from standard input.",
                    isGame ? "coloring-book" : "playtest");
    if (!isGame)
        parser.footer("Commands, one a line: frames N, wait menu|picture, open PAGE_ID, ui, press NAME, tap X Y,\n"
                      "drag X1 Y1 X2 Y2 FRAMES, wheel X Y STEPS, back, color ID, paint REGION, picture,\n"
                      "screenshot FILE, pause, resume, close (as the window's close button), quit. Each is\n"
                      "answered with one line of JSON.");
    try {
        Options options;
        DeclareOptions(parser, program, options);
        parser.parse(argc, argv);
        if (options.dataDir.empty())
            options.dataDir = UserDataFolder() / "coloring-book";
        if (options.picturesDir.empty())
            options.picturesDir = UserPicturesFolder();
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help as an exception. It also derives from std::exception,
        // so this handler must come first, or --help would end as a failure.
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace App
