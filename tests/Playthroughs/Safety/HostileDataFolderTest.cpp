#include "Core/Content/Library.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/FolderLock.h"
#include "Playthroughs/Safety/Habits.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

namespace Testing {
namespace {

using namespace Platform;
using Content::Library;
using Saves = ColoringBook::Saves::ImageStateManager;

std::string SavePath(int page) {
    return Saves::GetSaveGamePath(*Library::Pages().Get(page));
}

TEST(HostileDataFolder, FifosAndDevicesReadAsDamagedFilesAndTheStartGoesOn) {
    TestGame game;
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);
    const std::string save = SavePath(NUMBERED_PAGE);
    const std::string preview = Saves::GetPreviewPath(*Library::Pages().Get(NUMBERED_PAGE));
    const std::string fifos[] = {URLManager::LocalStickerRepository(), URLManager::LocalStoriesRepository(), save};
    const std::string devices[] = {URLManager::LocalSpriteRepository(), URLManager::LocalDailyConfig(), preview};

    game.Restart([&] {
        // Each would block the start for ever, or fill the memory, if it were read as a file.
        for (const std::string& fifo : fifos) {
            std::filesystem::remove(fifo);
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
        }
        for (const std::string& device : devices) {
            std::filesystem::remove(device);
            std::filesystem::create_symlink("/dev/zero", device);
        }
    });
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    EXPECT_THAT(game.Picture().materials, testing::Each(0));
    ColorOneRegion(game);
    game.log.TakeExceptions();
}

TEST(HostileDataFolder, DamagedPageRepositoryGivesWayToItsPreviousCopy) {
    TestGame game;
    ReachGallery(game);
    OpenPicture(game, MATCHED_PAGE);
    game.FinishPicture();
    game.Restart();
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);

    const std::string pages = URLManager::LocalPageRepository();
    game.Restart([&] { Files::Write(pages, Files::ReadText(pages).substr(0, 100)); });
    ReachGallery(game);
    EXPECT_TRUE(Library::Pages().Get(MATCHED_PAGE)->completed);
    OpenPicture(game, MATCHED_PAGE);
    EXPECT_TRUE(game.Picture().completed);
    EXPECT_GT(game.log.Count("is damaged; reading the copy before it"), 0);
}

TEST(HostileDataFolder, LostLockIsNoticedAtTheNextCheckpointAndTheOtherInstancesWorkStays) {
    TestGame game;
    std::optional<FolderLock> lock(std::in_place, game.folder / "data");
    std::vector<std::string> toasts;
    NativeToast::Shown().Add(Unowned([&](const NativeToast& toast) { toasts.push_back(toast.message); }));
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);
    const std::string save = SavePath(NUMBERED_PAGE);

    // The lock goes, and a second instance takes the folder and saves its own work.
    std::filesystem::remove(game.folder / "data" / FolderLock::FILE_NAME);
    std::ofstream(game.folder / "data" / FolderLock::FILE_NAME).put('\n');
    std::filesystem::remove(save);
    std::ofstream(save) << "theirs";
    game.Pause();
    game.Resume();
    game.StepSeconds(1);
    EXPECT_THAT(toasts, testing::Contains(testing::HasSubstr("Another copy of the game has taken over its folder")));
    EXPECT_TRUE(game.Sees(toasts.front()));
    ColorOneRegion(game);
    game.Restart([&] {
        EXPECT_EQ(Files::ReadText(save), "theirs");
        lock.reset();
    });
    EXPECT_GT(game.log.Count("nothing more is saved there"), 0);
    game.log.TakeExceptions();
}

TEST(EndOfTheCalendar, StopsTheClockButNotTheGame) {
    TestGame game({.now = DateTime(9999, 12, 31, 23, 59, 59)});
    ReachGallery(game);
    OpenPicture(game, NUMBERED_PAGE);
    ColorOneRegion(game);
    game.StepSeconds(3);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime::MAX_TICKS);
    EXPECT_THAT(game.log.TakeExceptions(), testing::IsEmpty());
}

} // namespace
} // namespace Testing
