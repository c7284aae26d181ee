/*
 * Kills a real child program with SIGKILL around its saves, again and again on the same data
 * folder, and checks that the files left behind are whole and that earlier progress survives. The
 * test's own game prepares the folder, and the kills run inside its Restart callback. Commands go
 * to the child as lines of text, while an inotify watcher counts its file activity to pick the
 * moment of the kill. Two vectors, saved and saving, carry the acceptable states of the picture
 * from one round to the next.
 */
#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Playthroughs/Safety/ChildProcess.h"
#include "Playthroughs/Safety/Habits.h"

#include <gmock/gmock.h>

#include <csignal>
#include <poll.h>
#include <random>
#include <sys/inotify.h>
#include <thread>

namespace Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

/// The playtest program, on a data folder.
class PlaytestProcess : public ChildProcess {
public:
    explicit PlaytestProcess(const std::filesystem::path& data)
        : ChildProcess({ProgramPath("playtest"), "--data-dir", data, "--now", "2024-03-15 13:00:00"}) {}

    void Tell(const std::string& command) {
        Send(command + "\n");
        ++told;
    }

    // Relies on the program printing exactly one line for each command: with told at 3, the third
    // newline means that the last command is done.
    [[nodiscard]] bool HasAnswered() const { return std::ranges::count(Output(), '\n') == told; }

    /// Throws unless the command succeeds.
    Value Ask(const std::string& command) {
        Tell(command);
        // The wait also ends when the program does, so the answer is looked for once more; one
        // given just before the end still counts.
        if (!Eventually([this] { return HasAnswered() || !Running(); }) || !HasAnswered())
            throw std::runtime_error(command + " got no answer: " + Errors());
        const std::string output = Output();
        Value answer = ParseJson(Split(output, '\n')[told - 1]);
        if (*answer.Find("ok") != Value(true))
            throw std::runtime_error(command + ": " + PrintJson(answer));
        return answer;
    }

    std::vector<int> Materials() { return FromValue<std::vector<int>>(*Ask("picture").Find("materials")); }

private:
    int told = 0;
};

/// Hears of every file that is made, written, closed or renamed in a tree of folders. A save spends far longer on its
/// preview than on its files, so a moment picked by the clock would almost never fall into a write.
class WriteWatcher {
public:
    explicit WriteWatcher(const std::filesystem::path& folder) { Watch(folder); }

    /// Kills the program right after that many events, or else once it has answered.
    void KillAfter(int events, PlaytestProcess& program) const {
        while (events > 0 && program.Running()) {
            // The buffer fits one event with the longest name, so a read has room for at least
            // one. Several short events may arrive in one read, which counts as one.
            char buffer[sizeof(inotify_event) + NAME_MAX + 1];
            if (pollfd news{queue.Number(), POLLIN}; ::poll(&news, 1, 20) > 0)
                events -= ::read(queue.Number(), buffer, sizeof buffer) > 0;
            else if (program.HasAnswered())
                break;
        }
        // SIGKILL cannot be caught, so the program gets no chance to finish a write. If it had
        // already crashed or quit by itself, Wait() gives another result and the check fails.
        program.Signal(SIGKILL);
        EXPECT_EQ(program.Wait(), -SIGKILL) << program.Errors();
    }

private:
    // An inotify watch covers a folder without its subfolders, hence the recursion. A folder made
    // after this walk is not watched.
    void Watch(const std::filesystem::path& folder) {
        ::inotify_add_watch(queue.Number(), folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        for (const std::filesystem::path& inner : Files::ListFolders(folder))
            Watch(inner);
    }

    FileDescriptor queue{::inotify_init1(IN_CLOEXEC)};
};

/// Returns the unfinished writes, having checked that all other files are whole.
std::set<std::string> CheckFiles(const FolderContent& earlier, const FolderContent& now) {
    std::set<std::string> unfinished;
    for (const auto& [name, bytes] : now) {
        // Tested first, since the name of an unfinished file may also start with Saves/ and would
        // then be judged as a whole picture.
        if (Contains(name, ".writing-")) {
            unfinished.insert(name);
        } else if (name.ends_with(".json") || name.ends_with(".cbsave")) {
            EXPECT_NO_THROW(ParseJson(bytes)) << name;
        } else if (name.starts_with("Saves/")) {
            // A decoder may accept a JPEG that has lost its tail, so the end marker FF D9 is
            // required too.
            EXPECT_TRUE(bytes.ends_with("\xFF\xD9") && DecodeImage(AsBytes(bytes))) << name;
        }
    }
    for (const auto& [name, bytes] : earlier)
        EXPECT_TRUE(now.contains(name)) << name;
    return unfinished;
}

// KILLS=200 sets the number; without it the test takes as many as fit in 15 seconds.
TEST(KilledWhileSaving, LeavesEveryFileOldOrNewAndLosesNothingSavedBefore) {
    TestGame game;
    const std::filesystem::path data = game.folder / "data";
    ReachGallery(game);
    OpenPicture(game, MATCHED_PAGE);
    game.FinishPicture();
    game.Restart();
    ReachGallery(game);
    const std::size_t pages = Content::Library::Pages().Storage().size();
    OpenPicture(game, PLAIN_PAGE);
    ColorOneRegion(game);
    // The first is the last state known to be on disk, the second the one whose save a kill may
    // have cut short. The next start may find either.
    std::vector<int> saved = game.Picture().materials, saving = saved;
    const int played = Game::GameFeature::UserProperties().TotalImagesPlayed();

    const int wanted = NumberFromEnvironment("KILLS", 0);
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    std::mt19937 random(13);
    const auto upTo = [&](int most) { return 1 + int(random() % most); };
    int kills = 0, insideAWrite = 0;

    game.Restart([&] {
        const FolderContent earlier = ReadFolder(data);
        FolderContent previous = earlier;
        // At least three kills are made however slow the machine is, so both branches below get a
        // turn. The first failure ends the loop.
        for (; !HasFailure() && (wanted ? kills < wanted : kills < 3 || std::chrono::steady_clock::now() < deadline);
             ++kills) {
            SCOPED_TRACE(kills);
            PlaytestProcess program(data);
            if (kills % 3 == 2) {
                const WriteWatcher watcher(data);
                program.Tell("wait menu");
                watcher.KillAfter(upTo(50), program);
            } else {
                program.Ask("wait menu");
                program.Ask(fmt::format("open {}", PLAIN_PAGE));
                program.Ask("wait picture");
                const std::vector<int> found = program.Materials();
                EXPECT_THAT(found, testing::AnyOf(saved, saving));
                // Whichever state was found is the one on disk, and this round builds on it.
                saved = found;

                program.Ask(fmt::format("color {}", upTo(5)));
                program.Ask(fmt::format("paint {}", upTo(10)));
                saving = program.Materials();
                EXPECT_NE(saving, saved);
                const WriteWatcher watcher(data);
                program.Tell("pause");
                watcher.KillAfter(upTo(12), program);
                // An answer to the pause means that the save was done, so the older state is no
                // longer acceptable. This is asked after the kill, as the answer may have come
                // just before it.
                if (program.HasAnswered())
                    saved = saving;
            }

            const FolderContent now = ReadFolder(data);
            const std::set<std::string> unfinished = CheckFiles(earlier, now);
            // A leftover that has not changed since the previous round is not counted again.
            insideAWrite +=
                std::ranges::any_of(Differences(previous, now), [&](auto& name) { return unfinished.contains(name); });
            previous = now;
        }
    });
    fmt::print("{} kills, at least {} of them inside a write\n", kills, insideAWrite);

    ReachGallery(game);
    EXPECT_EQ(Content::Library::Pages().Storage().size(), pages);
    EXPECT_TRUE(Content::Library::Pages().Get(MATCHED_PAGE)->completed);
    EXPECT_EQ(Game::GameFeature::UserProperties().TotalImagesPlayed(), played);
    OpenPicture(game, PLAIN_PAGE);
    EXPECT_THAT(game.Picture().materials, testing::AnyOf(saved, saving));
    ColorOneRegion(game);
    game.Restart();
    // The empty first argument switches off the search for missing files. What remains is that
    // files are whole and that no leftover of a killed program is still there.
    EXPECT_THAT(CheckFiles({}, ReadFolder(data)), testing::IsEmpty());
}

} // namespace
} // namespace Testing
