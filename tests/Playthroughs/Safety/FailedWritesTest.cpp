#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Input/Input.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Playthroughs/Safety/Habits.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace Testing {
namespace {

using namespace Platform;
using Content::Library;
using Files::WriteStep;

/// None stands for a write that the system itself cuts short.
constexpr std::optional<WriteStep> WRITE_FAULTS[] = {WriteStep::Create, WriteStep::Write,  WriteStep::Sync,
                                                     WriteStep::Close,  WriteStep::Rename, std::nullopt};

/// Breaks one of the game's writes, counted from 0, and checks that the file stays as it was.
class Saboteur {
public:
    Saboteur(int victim, std::optional<WriteStep> fault) : victim(victim), fault(fault) {
        ::getrlimit(RLIMIT_FSIZE, &usualLimit);
        std::signal(SIGXFSZ, SIG_IGN);
    }

    bool ShouldFail(WriteStep step, const Files::Path& file) {
        if (step == WriteStep::Create) {
            CheckVictim();
            if (writes++ == victim) {
                struck = file;
                before = ContentOf(file);
            }
        }
        if (!before || step != fault.value_or(WriteStep::Write))
            return false;
        if (!fault) {
            const rlimit oneByte{1, usualLimit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &oneByte);
        }
        return fault.has_value();
    }

    /// Before anything else is written.
    void CheckVictim() {
        ::setrlimit(RLIMIT_FSIZE, &usualLimit);
        if (const auto old = std::exchange(before, std::nullopt)) {
            EXPECT_EQ(ContentOf(struck), *old) << struck;
        }
    }

    Files::Path struck; ///< Empty if the game did not write that often.

private:
    static std::string ContentOf(const Files::Path& file) {
        return Files::Exists(file) ? Files::ReadText(file) : "no file";
    }

    int victim;
    std::optional<WriteStep> fault;
    int writes = 0;
    std::optional<std::string> before;
    rlimit usualLimit{};
};

/// What the gallery has to offer.
std::map<std::string, std::size_t> LibraryCounts() {
    std::map<std::string, std::size_t> counts{{"pages", Library::Pages().Storage().size()},
                                              {"textures", Library::Textures().Storage().size()}};
    for (const auto& book : Library::Books().All())
        if (book != Library::Books().MyImages())
            counts["book " + book->alias] = book->Pages().size();
    return counts;
}

class FailedWrites : public testing::Test {
protected:
    /// Plays the session from the present files once for each write that it makes, and breaks that write. The kinds of
    /// fault take turns; with EVERY_WRITE_FAULT=1 each write meets each kind. `check` runs in the gallery of the next
    /// start, and is told which file was struck.
    void BreakEachWriteOf(const std::function<void()>& session, const std::function<void(const Files::Path&)>& check) {
        FolderContent files;
        game.Restart([&] { files = ReadFolder(data); });
        const int kinds = std::size(WRITE_FAULTS);
        const int rounds = NumberFromEnvironment("EVERY_WRITE_FAULT", 0) ? kinds : 1;

        for (int run = 0; !HasFailure(); ++run) {
            Saboteur saboteur(run / rounds, WRITE_FAULTS[run % kinds]);
            game.log.Clear();
            game.Restart([&] { ReplaceFolder(data, files); });
            {
                const ScopeExit quit([&] { game.Restart([&] { saboteur.CheckVictim(); }); });
                Files::FailWrites(std::bind_front(&Saboteur::ShouldFail, &saboteur));
                session();
            }
            if (saboteur.struck.empty()) {
                EXPECT_GT(run, 5);
                RecordProperty("writes", run / rounds);
                return;
            }

            SCOPED_TRACE(fmt::format("write {}, of {}, fault {}", run / rounds, saboteur.struck.string(), run % kinds));
            EXPECT_GT(game.log.Count("Cannot write " + saboteur.struck.string()), 0) << "The failure was not reported";
            EXPECT_THAT(game.log.TakeExceptions(), testing::Each(testing::HasSubstr("Cannot write")));
            EXPECT_THAT(ReadFolder(data),
                        testing::Not(testing::Contains(testing::Key(testing::HasSubstr(".writing")))));
            ReachGallery(game);
            check(saboteur.struck);
        }
    }

    TestGame game;
    const std::filesystem::path data = game.folder / "data";
};

TEST_F(FailedWrites, AtTheFirstStartCostNoPictureThenOrLater) {
    ReachGallery(game);
    const auto whole = LibraryCounts();
    game.Restart([&] { ReplaceFolder(data, {}); });

    BreakEachWriteOf(
        [&] {
            ReachGallery(game);
            EXPECT_EQ(LibraryCounts(), whole);
        },
        [&](const Files::Path&) { EXPECT_EQ(LibraryCounts(), whole); });
}

TEST_F(FailedWrites, LoseNothingThatWasSavedBefore) {
    ReachGallery(game);
    OpenPicture(game, MATCHED_PAGE);
    game.FinishPicture();
    game.Restart();
    ReachGallery(game);
    const auto whole = LibraryCounts();
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);
    const int played = Game::GameFeature::UserProperties().TotalImagesPlayed();

    std::vector<int> after;
    BreakEachWriteOf(
        [&] {
            ReachGallery(game);
            OpenPicture(game, NUMBERED_PAGE);
            ColorOneRegion(game);
            after = game.Picture().materials;
        },
        [&](const Files::Path&) {
            EXPECT_EQ(LibraryCounts(), whole);
            EXPECT_TRUE(Library::Pages().Get(MATCHED_PAGE)->completed);
            EXPECT_EQ(Game::GameFeature::UserProperties().TotalImagesPlayed(), played);
            OpenPicture(game, NUMBERED_PAGE);
            // A save that failed is made again at the next checkpoint, the quit at the latest.
            EXPECT_EQ(game.Picture().materials, after);
        });
}

TEST_F(FailedWrites, OnAFullDiskLeaveTheGamePlayableSayWhyAndSaveOnceThereIsRoom) {
    std::vector<std::string> toasts;
    NativeToast::Shown().Add(Unowned([&](const NativeToast& toast) { toasts.push_back(toast.message); }));
    Files::FailWrites([](WriteStep step, const Files::Path&) { return step == WriteStep::Write; });
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);
    game.Pause();
    game.Resume();
    ColorOneRegion(game);
    const std::vector<int> work = game.Picture().materials;
    game.PressKey(Key::Escape);
    game.WaitForMenu();
    game.StepSeconds(2);
    EXPECT_THAT(game.log.TakeExceptions(), testing::Each(testing::HasSubstr("Cannot write")));
    EXPECT_THAT(toasts, testing::ElementsAre("The picture cannot be saved: the disk is full."));
    EXPECT_TRUE(game.Sees(toasts.front()));

    // Once there is room, the work left behind in the gallery is written at the next checkpoint: here, the quit.
    Files::FailWrites({});
    game.Restart();
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    EXPECT_EQ(game.Picture().materials, work);
}

} // namespace
} // namespace Testing
