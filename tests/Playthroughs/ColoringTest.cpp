/*
 * Plays the coloring itself, from picking a page to the completion screen, the saved copy and the
 * exported file. Each test starts its own game, answers the first-run dialogs and enters a picture
 * by page id instead of through the gallery. It then acts through buttons and taps, and reads the
 * outcome from the picture report, the screenshot or the files on disk. The last test also reads
 * the fill count from the shared image state.
 */
#include "Coloring/Regions/RegionLabel.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Support/App/TestGame.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using ColoringBook::Saves::ImageStateManager;

constexpr int STRAWBERRY = 104;

// Waits until each button can be clicked, not just until it is there; a button not found yet is
// replaced by a default item and so keeps the wait going. The buttons must be given in the order
// in which the dialogs come.
void PassTheWelcome(TestGame& game, std::initializer_list<std::string_view> buttons = {"Accept"}) {
    for (const std::string_view button : buttons) {
        ASSERT_TRUE(game.StepUntil([&] { return FindItem(button).value_or(InterfaceItem()).clickable; })) << button;
        game.Step(); // A new dialog has yet to be laid out.
        game.Press(button);
    }
}

/// Past whatever would lock the page in the gallery.
void EnterPicture(TestGame& game, int pageId) {
    // The page has to be selected before the scene changes, because the call that changes the
    // scene does not name it.
    Game::GameManager::Instance().SelectedPageId = pageId;
    Game::GameManager::GoToGameScene();
    game.Step();
    game.WaitForPicture();
}

TEST(ColoringPlaythrough, EveryShippedPictureCanBeColoredToItsCompletionScreen) {
    TestGame game;
    PassTheWelcome(game);
    const auto pages = Content::Library::Pages().All();
    // Without this, an empty library would let the loop below pass without having colored
    // anything.
    ASSERT_GE(pages.size(), 40);
    for (const auto& page : pages) {
        SCOPED_TRACE(page->alias);
        EnterPicture(game, int(page->id));
        game.FinishPicture();

        const Playtest::PictureReport picture = game.Picture();
        EXPECT_TRUE(picture.completed);
        EXPECT_TRUE(game.Sees("Replay"));
        // A Common page has no right answer, so it is enough that no region is left at 0; the
        // other types must end with exactly their target colors.
        if (page->Type() == Content::PageType::Common)
            EXPECT_THAT(picture.materials, Each(Ne(0)));
        else
            EXPECT_EQ(picture.materials, picture.targets);
    }
}

TEST(ColoringPlaythrough, OwlCompletedEarlyShowsNoNumbersOnItsCompletionScreenAsInItsSavedCopy) {
    constexpr int OWL = 101;
    // Counts the pixels that match the ink of the numbers exactly, leaving alpha aside. Blended
    // edge pixels do not match, so the result tells whether numbers are there, not how much area
    // they cover.
    const auto numberPixels = [](TestGame& game) {
        const Color32 ink = ColoringBook::RegionLabel::TEXT_COLOR;
        return std::ranges::count_if(game.Screenshot().pixels, [&](Color32 pixel) {
            return pixel.r == ink.r && pixel.g == ink.g && pixel.b == ink.b;
        });
    };
    TestGame game;
    PassTheWelcome(game);
    EnterPicture(game, OWL);
    const std::vector<int> targets = game.Picture().targets;
    const auto completable = [] { return FindItem("Complete").value_or(InterfaceItem()).clickable; };
    // Paints region after region until the game offers to complete the picture, which leaves some
    // unpainted. Regions with target 0 have no color to choose and are skipped. If the button
    // never came, at() would throw past the last region and end the loop.
    for (int region = 0; !completable(); ++region) {
        if (targets.at(region) == 0)
            continue;
        game.ChooseColor(targets[region]);
        game.Paint(region);
    }
    game.Step(30);
    // Shows that the count can find numbers on the unfinished picture; otherwise the zeros
    // expected below would prove nothing.
    ASSERT_GT(numberPixels(game), 0) << "the test sees no numbers";

    game.Press("Complete");
    game.StepSeconds(3);
    EXPECT_EQ(numberPixels(game), 0);
    game.Press("Back");
    game.WaitForMenu();
    EnterPicture(game, OWL);
    game.Step(30);
    EXPECT_EQ(numberPixels(game), 0) << "reopened";
}

TEST(ColoringPlaythrough, WaitForPictureEndsWithThePictureOnTheScreenTakingTaps) {
    constexpr int OWL = 101, ICE_CREAM = 123; // The second fades its example out first.
    TestGame game;
    PassTheWelcome(game);
    for (const int page : {OWL, ICE_CREAM}) {
        SCOPED_TRACE(page);
        EnterPicture(game, page);
        // The loading cover is all paper, and the uncolored regions are white.
        const Bitmap screen = game.Screenshot();
        EXPECT_GT(std::ranges::count(screen.pixels, Color32(255, 255, 255, 255)), screen.pixels.size() / 5);

        const std::vector<int> targets = game.Picture().targets;
        // Takes the first region that wants color 1: targets of 0, 2, 1 would give region 2.
        const int region = int(std::ranges::find(targets, 1) - targets.begin());
        game.ChooseColor(1);
        game.Paint(region);
        EXPECT_EQ(game.Picture().materials.at(region), 1);
        Game::GameManager::GoToMenuScene();
        game.WaitForMenu();
    }
}

TEST(ColoringPlaythrough, FinishedPictureIsSavedAndSharedAsAWatermarkedJpeg) {
    TestGame game;
    PassTheWelcome(game);
    EnterPicture(game, STRAWBERRY);
    game.FinishPicture();

    game.Press("Save");
    game.Step(30);
    EXPECT_TRUE(game.Sees("Image saved to Gallery!"));
    std::vector<std::filesystem::path> files;
    // The folder is listed before Share is pressed, so these are the files written by saving
    // alone. The two files expected below are then one saved and one shared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder / "pictures"))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    game.Press("Share");
    for (const SharedItem& item : Launcher::Current().sharedItems)
        files.push_back(item.file);

    ASSERT_THAT(files, SizeIs(2));
    for (const auto& file : files) {
        // Every JPEG file starts with the bytes FF D8.
        EXPECT_THAT(Files::ReadText(file).substr(0, 2), "\xff\xd8");
        const Bitmap picture = DecodeImage(Files::ReadBytes(file)).value();
        ASSERT_EQ(picture.width, 2048);
        // The fruit leaves both lower corners white.
        const auto inkIn = [&](int left) {
            // Looks at 400 pixels of one row near the lower edge and counts those with green below
            // 200 as ink. The two calls cover columns 0 to 399 and 1648 to 2047, so a watermark
            // must show in the right corner and nothing in the left.
            return std::ranges::count_if(picture.Row(60).subspan(left, 400),
                                         [](Color32 pixel) { return pixel.g < 200; });
        };
        EXPECT_EQ(inkIn(0), 0);
        EXPECT_GT(inkIn(2048 - 400), 0);
    }
}

TEST(ColoringPlaythrough, OnlyAVideoWatchedToItsEndBringsAFillAndTheMusicAlwaysReturns) {
    // Declared before the game so that it is destroyed after it; the settings in the folder
    // outlast their user.
    const TemporaryFolder folder;
    TestGame game({.settings = TestGame::SettingsWithOneAdSource(folder)});
    PassTheWelcome(game, {"AgeYes", "Consent"});
    EnterPicture(game, STRAWBERRY);
    auto& state = ImageStateManager::State();
    state.SetFillsAvailable(0);
    // Not a mere question: each call moves the game on by three seconds, which gives the volume
    // time to change before it is read.
    const auto musicPlays = [&] {
        game.StepSeconds(3);
        return Audio::MusicManager::Instance()->Volume() > 0.1f;
    };
    const auto askForVideo = [&] {
        game.GameClock().Advance(TimeSpan::FromSeconds(600)); // Or the next one would not be loaded.
        game.Press("WatchVideo");
        EXPECT_TRUE(game.Sees("CloseAd"));
    };
    const auto watchToTheEnd = [&] {
        game.StepSeconds(FullscreenAd::VIDEO_SECONDS + 1);
        game.Press("ContinueAfterAd");
        game.Step(2);
    };

    game.Press("Fill");
    askForVideo();
    EXPECT_FALSE(musicPlays());
    game.Press("CloseAd");
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(state.FillsAvailable(), 0);

    // Fill is not pressed again here, because the offer stays open after a video that was closed
    // early.
    askForVideo();
    Scene::Find("VideoOffer")->SetActive(false);
    watchToTheEnd();
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(state.FillsAvailable(), 0) << "the dialog was closed while it waited";

    game.Press("Fill");
    askForVideo();
    watchToTheEnd();
    EXPECT_EQ(state.FillsAvailable(), 1);
    EXPECT_FALSE(game.Sees("WatchVideo"));

    // Takes back the fill just earned, so that the count can show whether the next video brings
    // one.
    state.SetFillsAvailable(0);
    game.Press("Fill");
    askForVideo();
    Game::GameManager::GoToMenuScene();
    watchToTheEnd();
    EXPECT_EQ(state.FillsAvailable(), 0) << "the scene was left during the video";
}

} // namespace
