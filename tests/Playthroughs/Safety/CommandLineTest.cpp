#include "Platform/Storage/Files.h"
#include "Playthroughs/Safety/ChildProcess.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using testing::HasSubstr;

struct Misuse {
    std::vector<std::string> arguments;
    std::string culprit; ///< What the message must name.
};

void ExpectRefusal(const std::string& program, Misuse misuse) {
    SCOPED_TRACE(program + " " + testing::PrintToString(misuse.arguments));
    misuse.arguments.insert(misuse.arguments.begin(), ProgramPath(program));
    ChildProcess process(misuse.arguments);
    process.CloseInput();
    EXPECT_GT(process.Wait(), 0);
    EXPECT_THAT(process.Errors(), testing::MatchesRegex(program + ": [^\n]+\n"));
    EXPECT_THAT(process.Errors(), HasSubstr(misuse.culprit));
    EXPECT_EQ(process.Output(), "");
}

TEST(CommandLine, EveryProgramExplainsItself) {
    for (const char* program : {"coloring-book", "playtest", "content-tool"}) {
        ChildProcess process({ProgramPath(program), "--help"});
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr(std::string("Usage: ") + program));
    }
}

TEST(CommandLine, GameAndPlaytestRefuseBadOptionsAndUnusableFilesInOneLine) {
    const TemporaryFolder folder;
    Files::Write(folder / "cut.json", R"({"palette":)");
    Files::Write(folder / "list.json", "[1]");
    Files::Write(folder / "mistyped.json", R"({"galleryEnabled":{}})");

    const Misuse misuses[] = {
        {{"--colour"}, "--colour"},
        {{"stray"}, "stray"},
        {{"--size"}, "--size"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x99999999999"}, "--size"},
        {{"--editor", "pixel"}, "--editor"},
        {{"--now", "2024-02-30 12:00:00"}, "--now"},
        {{"--notification", "{"}, "--notification"},
        {{"--settings", folder / "absent.json"}, "absent.json"},
        {{"--settings", folder.Path()}, folder.Path()},
        {{"--settings", folder / "cut.json"}, "cut.json"},
        {{"--settings", folder / "list.json"}, "list.json"},
        {{"--settings", folder / "mistyped.json"}, "mistyped.json"},
        {{"--data-dir", folder / "list.json"}, "list.json"},
        {{"--data-dir", folder / "list.json/below"}, "list.json/below"},
    };
    for (const char* program : {"coloring-book", "playtest"})
        for (const Misuse& misuse : misuses)
            ExpectRefusal(program, misuse);
    ExpectRefusal("coloring-book", {{}, "display"});
}

TEST(CommandLine, ContentToolRefusesBadOptionsAndUnusableFilesInOneLine) {
    const TemporaryFolder folder;
    const std::string out = folder / "out";
    std::vector<Misuse> misuses = {
        {{}, "subcommand"},
        {{"build", folder.Path()}, "OUT"},
        {{"build", folder / "absent", out}, "absent"},
        {{"build", folder.Path(), out}, "catalog.json"},
        {{"build", folder.Path(), out, "--base-url", "ftp://example.org"}, "--base-url"},
        {{"bundle", out}, "FILE"},
        {{"bundle", out, folder / "absent.png"}, "absent.png"},
    };
    for (const char* name : {"catalog.json", "a.png", "a.pixels.png", "a.jpg", "a.cidf", "a.nidf", "a.midf", "a.svg"}) {
        Files::Write(folder / name, "neither\nthis nor that");
        misuses.push_back({{"bundle", out, folder / name}, name});
    }
    for (const Misuse& misuse : misuses)
        ExpectRefusal("content-tool", misuse);
    EXPECT_FALSE(Files::Exists(out));
}

} // namespace
} // namespace Testing
