/*
 * Exercises file writing, reading, path joining and folder locking on real temporary folders. A
 * write goes through a series of steps that ends in a rename, and a hook set with FailWrites sees
 * each step and can make it fail, which lets tests record the order or break it at a chosen point.
 * The lock tests tie in with this: once a lock has lost its folder, Files refuses to write or
 * delete there.
 */
#include "Platform/Storage/Files.h"

#include "Platform/Storage/FolderLock.h"
#include "Platform/Storage/Paths.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Platform {
namespace {

using namespace testing;
using Files::WriteStep;

TEST(Files, WriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    Testing::TestEngine engine;
    const auto file = engine.WriteFile("saves/owl", "old");
    // The sync of the folder is left out, because it comes after the rename, when the new content
    // is already in place.
    for (WriteStep failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        SCOPED_TRACE(int(failing));
        Files::FailWrites([=](WriteStep step, const auto&) { return step == failing; });
        EXPECT_THAT([&] { Files::Write(file, "new"); }, ThrowsMessage<FileError>(HasSubstr(file.string())));
        EXPECT_EQ(Files::ReadText(file), "old");
        // Only the file itself may remain, so a failed write has to remove its unfinished new
        // file.
        EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
    }
    Files::FailWrites({});
    Files::Write(file, "n");
    EXPECT_EQ(Files::ReadText(file), "n");
}

TEST(Files, WriteThatTheSystemCutsShortIsReported) {
    Testing::TemporaryFolder folder;
    Files::Write(folder / "save", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit small{100, usual.rlim_max};
    // By default this signal ends the process. Once it is ignored, the write past the limit fails
    // with an error that can be reported.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(Files::Write(folder / "save", std::string(1000, 'x')), FileError);
    // The limit holds for the whole process, so it must be lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::ReadText(folder / "save"), "old");
}

TEST(Files, WriteNeedsAFolderAndCannotReplaceOne) {
    Testing::TemporaryFolder folder;
    Files::CreateFolder(folder / "taken");
    EXPECT_THROW(Files::Write(folder / "missing/file", "x"), FileError);
    EXPECT_THROW(Files::Write(folder / "taken", "x"), FileError);
    EXPECT_THAT(Files::List(folder.Path()), IsEmpty());
    EXPECT_THAT(Files::ListFolders(folder.Path()), ElementsAre(folder / "taken"));
}

TEST(Files, RewritingKeepsPermissions) {
    using std::filesystem::perms;
    Testing::TemporaryFolder folder;
    Files::Write(folder / "private", "a");
    std::filesystem::permissions(folder / "private", perms::owner_read | perms::owner_write);
    Files::Write(folder / "private", "b");
    EXPECT_EQ(std::filesystem::status(folder / "private").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Files, ReadsWholeFilesAndTellsAMissingOneFromAnUnreadableOne) {
    Testing::TemporaryFolder folder;
    const std::string text = std::string(200'000, 'a') + '\0' + 'z';
    Files::Write(folder / "a", "\xEF\xBB\xBF" + text);
    Files::Copy(folder / "a", folder / "b");
    EXPECT_EQ(Files::ReadText(folder / "b"), text);
    // The three bytes of the byte order mark are part of the file, but ReadText leaves them out.
    EXPECT_EQ(Files::ReadBytes(folder / "b").size(), text.size() + 3);

    EXPECT_TRUE(Files::Delete(folder / "a"));
    EXPECT_FALSE(Files::Delete(folder / "a"));
    EXPECT_THAT([&] { Files::ReadBytes(folder / "a"); }, Throws<FileError>(Property(&FileError::NotFound, true)));
    EXPECT_THAT([&] { Files::ReadBytes(folder.Path()); }, Throws<FileError>(Property(&FileError::NotFound, false)));
}

TEST(Files, ReadOnlyRegularFilesWithinTheirBoundAndNeverBlock) {
    Testing::TemporaryFolder folder;
    // Opening a pipe for reading normally waits for a writer, and the device linked below never
    // ends, so a reader without these checks would hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    Files::Write(folder / "large", std::string(101, 'x'));
    const std::pair<std::string, std::string> refusals[] = {
        {"fifo", "not a regular file"}, {"zero", "not a regular file"}, {"large", "larger than 100 bytes"}};
    for (const auto& [name, reason] : refusals)
        EXPECT_THAT([&] { Files::ReadBytes(folder / name, 100); }, ThrowsMessage<FileError>(HasSubstr(reason))) << name;
    // The bound is inclusive: 101 bytes pass at 101 and are refused at 100.
    EXPECT_EQ(Files::ReadText(folder / "large", 101).size(), 101u);
}

TEST(Files, SyncTheFolderAfterTheRename) {
    Testing::TestEngine engine;
    std::vector<WriteStep> steps;
    // Notes the step and returns false, so that nothing fails.
    Files::FailWrites([&](WriteStep step, const auto&) { return steps.push_back(step), false; });
    Files::Write(engine.WriteFile("owl", "old"), "new");
    // The data must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file. The sync of the folder then makes the rename itself last.
    EXPECT_THAT(steps, ElementsAre(WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                   WriteStep::Rename, WriteStep::SyncFolder));
}

TEST(Files, WriteOfWhatTheFileHoldsLeavesItInPlaceAndRenewsItsTime) {
    Testing::TestEngine engine;
    const auto file = engine.WriteFile("pages", "same");
    Files::SetLastWriteTime(file, DateTime(2001, 1, 1));
    // A write that replaces the file by renaming gives it another inode, so an equal number shows
    // that the file stayed in place.
    const auto identity = [&] {
        struct stat status{};
        ::stat(file.c_str(), &status);
        return status.st_ino;
    };
    const auto before = identity();
    std::vector<WriteStep> steps;
    Files::FailWrites([&](WriteStep step, const auto&) { return steps.push_back(step), false; });

    Files::Write(file, "same");
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_EQ(identity(), before);
    EXPECT_GT(Files::LastWriteTime(file), DateTime(2020, 1, 1));

    for (const char* content : {"Same", "sam", "same!"}) {
        Files::Write(file, content);
        EXPECT_EQ(Files::ReadText(file), content);
    }
    // Three changed contents take six steps each. The first differs only in a letter, the others
    // in length.
    EXPECT_THAT(steps, SizeIs(18));
}

TEST(Files, KeptCopyHoldsTheContentBeforeTheNextWrite) {
    Testing::TemporaryFolder folder;
    EXPECT_FALSE(Files::KeepCopy(folder / "pages", folder / "pages.previous"));
    for (const char* content : {"one", "two", "three"}) {
        // Twice, as the copy is then a second name of the file itself.
        Files::KeepCopy(folder / "pages", folder / "pages.previous");
        Files::KeepCopy(folder / "pages", folder / "pages.previous");
        Files::Write(folder / "pages", content);
    }
    // The first round finds no file to keep, the second keeps \"one\" and the third \"two\".
    // Writing puts a new file under the name, so the copy keeps the old content although it shared
    // the file.
    EXPECT_EQ(Files::ReadText(folder / "pages.previous"), "two");
    EXPECT_EQ(Files::ReadText(folder / "pages"), "three");
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre(folder / "pages", folder / "pages.previous"));
}

TEST(Paths, JoiningSkipsEmptyPartsAndARootedPartReplaces) {
    EXPECT_EQ(JoinPath("https://host/a", "b"), "https://host/a/b");
    EXPECT_EQ(JoinPath("a/", "b"), "a/b");
    EXPECT_EQ(JoinPath("a", ""), "a");
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("a", "/b"), "/b");
}

TEST(Paths, UntrustedPathCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    // Besides the paths that climb out, the empty one and \"a/..\" are refused, which name the
    // folder itself. The suffix keeps the zero byte inside the last path.
    for (std::string_view path : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a/.."sv, "..\\b"sv, "..\0/b"sv})
        EXPECT_EQ(PathInside("/data", path), std::nullopt) << path;
    EXPECT_EQ(PathInside("/data", "a/..b"), "/data/a/..b");
}

TEST(FolderLock, SecondInstanceIsRefusedUntilTheFirstEnds) {
    Testing::TemporaryFolder folder;
    const auto lockAgain = [&] { FolderLock second(folder / "data"); };
    {
        const FolderLock first(folder / "data");
        EXPECT_THAT(lockAgain, ThrowsMessage<std::runtime_error>(HasSubstr("Another instance")));
    }
    EXPECT_NO_THROW(lockAgain());
}

TEST(FolderLock, OnceItsFileOrFolderIsGoneNothingMoreIsWrittenIntoTheFolder) {
    Testing::TemporaryFolder folder;
    const auto data = folder / "data";
    for (const bool wholeFolder : {false, true}) {
        const FolderLock lock(data);
        Files::Write(data / "save", "ours");
        EXPECT_TRUE(lock.IsHeld());
        // In the second round this also shows that taking a new lock clears the loss from the
        // first.
        EXPECT_FALSE(Files::GuardedFolderLost());

        std::filesystem::remove_all(wholeFolder ? data : data / FolderLock::FILE_NAME);
        // Another instance takes the folder, and saves.
        std::filesystem::create_directories(data);
        // Plain streams are used because Files would refuse. A new file under the same name must
        // not make the old lock count as held.
        std::ofstream(data / FolderLock::FILE_NAME).put('\n');
        std::ofstream(data / "save") << "theirs";
        EXPECT_FALSE(lock.IsHeld());
        // The second content equals what the file holds, so the refusal has to come even where
        // nothing would change.
        for (const char* content : {"ours", "theirs"})
            EXPECT_THAT([&] { Files::Write(data / "save", content); }, ThrowsMessage<FileError>(HasSubstr("busy")));
        EXPECT_THROW(Files::Delete(data / "save"), FileError);
        EXPECT_TRUE(Files::GuardedFolderLost());
        EXPECT_EQ(Files::ReadText(data / "save"), "theirs");
        Files::Write(folder / "elsewhere", "ours");
    }
}

} // namespace
} // namespace Platform
