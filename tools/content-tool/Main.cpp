/*
 * Reads the command line with CLI11 and hands the work to one of two commands. Options fill local
 * variables, and the callbacks that read those variables run inside parse, so a failure in the
 * work itself also reaches the handlers at the end and becomes the exit code.
 */
#include "Publish/Commands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// Works as a CLI11 transform: it may change the value in place, and an empty result means success.
// The slash is added before the test, so a value that ends in "/game" is stored as "/game/".
std::string CheckBaseUrl(std::string& url) {
    if (!url.ends_with('/'))
        url += '/';
    // It is put into JSON strings as it stands.
    const bool usable =
        (url.starts_with("https://") || url.starts_with("http://")) && url.find_first_of("\"\\ \t\r\n?#") == url.npos;
    return usable ? "" : "must be the http or https address of a folder";
}

} // namespace

int main(int argc, char** argv) {
    using namespace ContentTool;

    CLI::App app("Turns the sources of the game's content into what the game loads.", "content-tool");
    app.require_subcommand(1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { //
        return fmt::format("content-tool: {}\n", error.what());
    });

    Workspace workspace;
    CLI::App* build = app.add_subcommand("build", "Write the resources, the built-in library and the static site");
    build->add_option("SOURCE", workspace.source, "The folder with catalog.json")->required();
    build->add_option("OUT", workspace.out, "The folder to write into")->required();
    build->add_option("--base-url", workspace.baseUrl, "Where the site will be served")
        ->transform(CLI::Validator(CheckBaseUrl, "URL"))
        ->capture_default_str();
    build->callback([&] { BuildContent(workspace); });

    std::filesystem::path bundleFile;
    std::vector<std::filesystem::path> files;
    CLI::App* bundle = app.add_subcommand("bundle", "Write one bundle");
    bundle->add_option("OUT", bundleFile, "The bundle")->required();
    bundle->add_option("FILE", files, "Pictures (.cidf, .nidf, .midf, .svg, .pixels.png) and images (.png, .jpg)")
        ->required();
    bundle->callback([&] { BuildBundle(bundleFile, files); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11's errors derive from std::exception too, so they must be caught first. A request
        // for help also arrives here, and exits with 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "content-tool: {}\n", error.what());
        return 1;
    }
}
