/*
 * Tests the mapping of URLs to cache files, the joining and splitting of paths, file names taken
 * from URLs, and text helpers. The cache location must stay inside the data folder and must not
 * fall on a file the game keeps there. The tests that touch the data folder create an engine,
 * whose folder is the base of the expected paths.
 */
#include "Foundation/Utility/URLManager.h"

#include "Foundation/Utility/Extensions/StringPathExtensions.h"
#include "Foundation/Utility/StringExtension.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

TEST(URLManager, CacheMirrorsTheUrlPathInsideTheDataFolder) {
    const Testing::TestEngine engine;
    // Host, port, query and fragment are dropped and doubled slashes merge. Encoded dots count as
    // dots, and ".." stops at the top folder. An encoded slash stays encoded, so "..%2F..%2Fx" is
    // one plain name and climbs nowhere. Saves is reserved only at the top level, so it is allowed
    // below content.
    for (const auto& [url, path] : std::initializer_list<std::pair<const char*, const char*>>{
             {"https://a.example:1/a//b/c.json?v=1#x", "data/a/b/c.json"},
             {"http://h/a%20b.png", "data/a%20b.png"},
             {"http://h/../../%2e%2E/x", "data/x"},
             {"http://h/a/..%2F..%2Fx", "data/a/..%2F..%2Fx"},
             {"http://h/content/Saves/x", "data/content/Saves/x"},
             {"http://h/", "data"},
         })
        EXPECT_EQ(URLManager::GetCacheLocationFromUrl(url), (engine.folder / path).string());
    // Without a scheme the text is no absolute URL, which throws instead of returning an empty
    // result.
    EXPECT_THROW(URLManager::GetCacheLocationFromUrl("a/b.json"), Platform::UriFormatError);
}

TEST(URLManager, CacheSparesTheGamesOwnFiles) {
    const Testing::TestEngine engine;
    // The reserved names are matched without regard to case and after dots and doubled slashes are
    // resolved: "a/../UserPalette.json" is refused like the plain name. A path below a reserved
    // file is refused as well.
    for (const std::string path :
         {"Saves/x.cbsave", "saves/x", "Saves", "/Repositories/daily.json", "a/../UserPalette.json",
          "UserPalette.json/x", "a/%2E%2e/Temp/x", "SettingsStore.json", "BundleCache/x", ".lock",
          ".notifications.json", ".installation-id"})
        EXPECT_EQ(URLManager::GetCacheLocationFromUrl("http://h/" + path), std::nullopt) << path;
    // This URL has a scheme but no host or leading slash, and its second ".." would lead out of
    // the folder.
    EXPECT_EQ(URLManager::GetCacheLocationFromUrl("x:a/../../b"), std::nullopt);
}

TEST(URLManager, JoinsAndSplitsPaths) {
    using namespace Utility::Extensions::StringPathExtensions;
    EXPECT_EQ(URLManager::CombinePath(), "");
    // Empty parts are skipped and add no slash.
    EXPECT_EQ(URLManager::CombinePath("https://h/", "", "a", "b", ""), "https://h/a/b");
    // A part that starts with a slash discards whatever came before it.
    EXPECT_EQ(URLManager::CombinePath("a", "/root", "b"), "/root/b");
    EXPECT_EQ(PathPrepend(PathAppend("b", "c"), "a"), "a/b/c");
    EXPECT_THAT(PathSplit("/a//b", URLManager::SplitOptions::KeepEmpty), testing::ElementsAre("", "a", "", "b"));
    // A trailing slash counts as a level of its own, and a path without any slash is returned
    // unchanged.
    for (const auto& [path, parent] : {std::pair("a/b/c", "a/b"), std::pair("a/b/", "a/b"), std::pair("a", "a")})
        EXPECT_EQ(PathLevelUp(path), parent);
    // The last part of the second path is taken as a file, so the way starts in /a/d and needs a
    // single "..".
    EXPECT_EQ(Utility::StringExtension::GetRelativePathTo("/a/b/c.png", "/a/d/e.json"), "../b/c.png");
}

TEST(URLManager, FindsFileNames) {
    // The name is decoded, and the query is cut off first although it looks like a file name too.
    EXPECT_EQ(URLManager::GetFileNameFromUrl("http://h/x/a%20b.png?c.jpg"), "a b.png");
    EXPECT_EQ(URLManager::GetFileNameFromUrl("img/pic.png"), "pic.png");
    EXPECT_EQ(URLManager::GetFileNameFromUrl(""), "");
    // Only the last extension is removed.
    EXPECT_EQ(Utility::StringExtension::GetFilenameFromUrl("img/pic.tar.gz", true), "pic.tar");
    // The name is put together as "big_" + "owl" + "_1"; folders and extensions on both sides are
    // ignored, but case is not.
    EXPECT_TRUE(URLManager::FileNameMadeOf("out/big_owl_1.png", "big_", "in/owl.jpg", "_1"));
    EXPECT_FALSE(URLManager::FileNameMadeOf("out/big_Owl_1.png", "big_", "in/owl.jpg", "_1"));
}

TEST(StringExtension, CapitalizesTheFirstLetterOfAnyScript) {
    // Leading blanks are kept and skipped over. The Cyrillic and accented letters take more than
    // one byte in UTF-8, so changing just the first byte would not do.
    for (const auto& [text, capitalized] : std::initializer_list<std::pair<const char*, const char*>>{
             {"  hello you", "  Hello you"}, {"животные", "Животные"}, {"été", "Été"}, {" \t", " \t"}, {"", ""}})
        EXPECT_EQ(Utility::StringExtension::CapitalizeFirst(text), capitalized);
}

TEST(StringExtension, WritingCreatesTheFoldersAndFailsWithoutHarm) {
    const Testing::TestEngine engine;
    const std::string path = URLManager::LocalPageRepository();
    Utility::StringExtension::WriteToFile("old", path);
    // The failure strikes at the sync step, when writing has already begun. The old text survives
    // only if the new one does not go straight into the existing file.
    Platform::Files::FailWrites([](auto step, const auto&) { return step == Platform::Files::WriteStep::Sync; });
    EXPECT_THROW(Utility::StringExtension::WriteToFile("new", path), Platform::FileError);
    EXPECT_EQ(Platform::Files::ReadText(engine.folder / "data/Repositories/default_page_repository.json"), "old");
}

} // namespace
