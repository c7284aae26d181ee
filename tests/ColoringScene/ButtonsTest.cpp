/*
 * Checks the buttons around the picture by playing through whole screens: undo and eyedropper,
 * completing, restarting, fills, the next picture, stickers, pouring, hints and export. A
 * TestScreen opens a sample picture, presses buttons by name and reads back materials, texts and
 * saved state. Tests that need a button outside its usual flow find or build the component and
 * hand it the picture themselves. Time moves only through the step calls, so animations and idle
 * timers are checked at chosen moments.
 */
#include "TestScreen.h"

#include "Coloring/Regions/NumberedRegion.h"
#include "ColoringScene/Buttons/ButtonPouringBehaviour.h"
#include "ColoringScene/Buttons/ButtonSwitchCanvasBehaviour.h"
#include "ColoringScene/Buttons/ExportButtons.h"
#include "ColoringScene/Completion/ProgressWidget.h"
#include "ColoringScene/Hints/HintAdsBehaviour.h"
#include "ColoringScene/Hints/HintBehaviour.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Storage/Files.h"
#include "SharedUI/Layout/Widgets.h"

#include <filesystem>
#include <functional>
#include <map>

namespace UI::ColoringScene {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

// Gives the open picture as one with numbered regions. The cast is to a reference, so on a picture
// of another kind it throws instead of returning null.
ColoringBook::IImageWithIndex& IndexedPicture() {
    return dynamic_cast<ColoringBook::IImageWithIndex&>(TestScreen::View().Image());
}

TEST(ColoringButtons, UndoTakesBackOneStepAndTheEyedropperPicksWithoutPainting) {
    TestScreen game(SamplePicture{});
    EXPECT_FALSE(game.CanPress("Undo"));
    game.PaintWith(3, 0);
    game.PaintWith(1, 1);
    game.Press("Undo");
    EXPECT_FALSE(game.CanPress("Undo"));

    // The first tap takes color 3 from region 0 and leaves that region as it is. The second
    // already paints, so region 2 becomes 3.
    game.Press("Eyedropper");
    game.Paint(0);
    game.Paint(2);
    EXPECT_THAT(game.Materials(), ElementsAre(3, 0, 3, 0));
}

TEST(ColoringButtons, PictureCanBeCompletedFromSeventyPercent) {
    TestScreen game(SamplePicture{.type = PageType::Numbers, .columns = 5, .rows = 2});
    for (int region = 0; region < 6; ++region)
        game.PaintWith(SamplePicture::TargetOf(region), region);
    // Leaving and entering again shows that the progress is read from the save. The wait then
    // gives the ring time to ease to its value.
    game.Press("Back");
    game.Enter(1);
    game.StepSeconds(0.6f);
    EXPECT_TRUE(game.Sees("60%"));
    EXPECT_FLOAT_EQ(Scene::Find("Complete")->FindChild("Ring")->Child(0).Require<ImageBox>().FillAmount(), 0.6f);
    EXPECT_FALSE(game.CanPress("Complete"));

    // The seventh of ten regions reaches 70 percent and unlocks the button.
    game.PaintWith(SamplePicture::TargetOf(6), 6);
    // The position is kept because the button may be gone by the second tap.
    const Vec2 button = FindItem("Complete")->rect.Center();
    game.Tap(button);
    game.Tap(button); // A double click must not land on anything of the completion screen.
    EXPECT_TRUE(game.Picture().completed);
    EXPECT_THROW(game.Paint(7), std::runtime_error);
}

TEST(ColoringButtons, RestartAsksFirstAndOnlyAConfirmedOneWipesAFinishedPicture) {
    TestScreen game(SamplePicture{.type = PageType::Numbers});
    game.FinishPicture();
    int resets = 0;
    ImageStateManager::OnImageReset().Add(Unowned([&] { ++resets; }));
    // Maps every file of the game's folder to its contents, so comparing two snapshots finds
    // added, removed and altered files alike.
    const auto files = [&] {
        std::map<std::filesystem::path, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder.Path()))
            if (entry.is_regular_file())
                contents[entry.path()] = Files::ReadText(entry.path());
        return contents;
    };
    const auto before = files();

    // Three ways to decline. The tap at (5, 5) lands in a corner of the screen, outside the
    // dialog.
    const std::pair<std::string_view, std::function<void()>> ways[] = {
        {"Keep", [&] { game.Press("Keep"); }},
        {"back key", [&] { game.PressKey(Key::Escape); }},
        {"backdrop", [&] { game.Tap({5, 5}); }},
    };
    for (const auto& [way, keep] : ways) {
        SCOPED_TRACE(way);
        game.Press("Restart");
        EXPECT_TRUE(game.Sees("Start this picture again?"));
        EXPECT_TRUE(Scene::Find("Preview")->Require<ImageBox>().GetSprite()) << "the picture as it is now";
        keep();
        game.Step(2);
        EXPECT_FALSE(game.Sees("Start this picture again?"));
        EXPECT_TRUE(game.Sees("Replay")) << "still on the completion screen";
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(resets, 0);

    game.Press("Restart");
    game.Press("Start again");
    game.WaitForPicture();
    EXPECT_THAT(game.Materials(), Each(0));
    EXPECT_EQ(resets, 1);
    // The wiped state must also have been saved, so it is read once more after a restart.
    game.Restart();
    game.Enter(1);
    EXPECT_FALSE(game.Picture().completed);
    EXPECT_THAT(game.Materials(), Each(0));
}

TEST(ColoringButtons, FillsAreCountedAndAVideoBringsOneMore) {
    // With three columns each column is one color.
    TestScreen game(SamplePicture{.type = PageType::Pixel, .columns = 3, .rows = 2});
    const auto count = [] { return FindItem("Count")->text; };
    // Fills all regions of one color by tapping the one in the first row, whose index equals its
    // column.
    const auto fill = [&](int column) {
        game.ChooseColor(SamplePicture::TargetOf(column));
        game.Press("Fill");
        game.Paint(column);
    };
    EXPECT_EQ(count(), "2");
    fill(0);
    // The number of fills left belongs to the save and not to the screen, so reopening the picture
    // must not refill it.
    game.Press("Back");
    game.Enter(1);
    EXPECT_EQ(count(), "1");
    fill(1);
    // Two fills colored columns 0 and 1 in both rows. The third column is untouched.
    EXPECT_THAT(game.Materials(), ElementsAre(1, 2, 0, 1, 2, 0));
    EXPECT_EQ(count(), "AD");

    game.Press("Fill");
    EXPECT_TRUE(game.Sees("Get more fills"));
    game.Tap({5, 5});
    EXPECT_FALSE(game.Sees("WatchVideo"));

    // Offline there is no video to offer, so the button shows 0 in place of AD and pressing it
    // opens nothing.
    HttpClient::Current().networkReachable = false;
    game.Press("Back");
    game.Enter(1);
    game.Press("Fill");
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(game.Sees("WatchVideo"));

    // The network is looked at again on each press, so the offer returns without reopening the
    // picture.
    HttpClient::Current().networkReachable = true;
    game.Press("Fill");
    game.Press("WatchVideo"); // Without ads it is free.
    EXPECT_FALSE(game.Sees("WatchVideo"));
    EXPECT_EQ(count(), "1");
}

TEST(ColoringButtons, NextPictureIsOneThatCanBeOpenedNow) {
    TestScreen game(ApplicationSupport::ApplicationSettings{});
    game.AddPage(1);
    game.AddPage(2)->futurePicture = true;
    game.AddPage(3)->MarkAsDaily();
    const auto finish = [&](int page) {
        game.Enter(page);
        game.FinishPicture();
    };
    finish(1);
    // Page 2 is a future picture and page 3 a daily one, so neither is offered after page 1.
    EXPECT_FALSE(game.Sees("NextPicture"));
    finish(3);
    EXPECT_FALSE(game.Sees("NextPicture")) << "a daily page leads nowhere";

    const auto other = game.AddPage(4, {.type = PageType::Pixel});
    finish(1);
    game.Press("NextPicture");
    game.WaitForPicture();
    EXPECT_EQ(game.Picture().page, 4);

    // Page 4 now needs a download. The network is cut only after the button has appeared, so the
    // press itself has to notice it and goes back to the menu.
    other->hasCachedImageData = false;
    other->resource.BundleName = "remote";
    finish(1);
    HttpClient::Current().networkReachable = false;
    game.Press("NextPicture");
    EXPECT_TRUE(game.InMenu());
}

TEST(ColoringButtons, PanelSwitchCyclesAndTogglesTheStickerToolWhichLocksTheEyedropper) {
    TestScreen game(SamplePicture{});
    std::vector<Handle<Node>> panels;
    Instantiate(
        [&](Node& root) {
            const Element screen = PortraitScreen(root, "Stickers", 1);
            for (int index = 0; index < 3; ++index) {
                const Element panel = Panel(screen, "Panel").Height(10);
                // All canvases start switched off, so whatever is shown later was switched on by
                // the button's behaviour.
                panel.Add<Canvas>().SetEnabled(false);
                panels.push_back(panel);
            }
            // The list is handed over after the loop, when it holds all three panels.
            IconButton(screen, "Switch", Icon::Star).Add<ButtonSwitchCanvasBehaviour>().SwitchableElements = panels;
        },
        Scene::Root());
    // Draws the panels as one mark each, with x for a visible one.
    const auto shown = [&] {
        std::string marks;
        for (const auto& panel : panels)
            marks += panel->Require<Canvas>().Enabled() ? 'x' : '-';
        return marks;
    };
    game.Step();
    // The last panel is shown at first, so the first press wraps round to panel 0.
    EXPECT_EQ(shown(), "--x");
    game.Press("Switch");
    EXPECT_EQ(shown(), "x--");
    // Each press also toggles the sticker tool. The first turns it on, which locks the eyedropper,
    // and the second turns it off again.
    EXPECT_FALSE(game.CanPress("Eyedropper"));
    game.Press("Switch");
    EXPECT_EQ(shown(), "-x-");
    EXPECT_TRUE(game.CanPress("Eyedropper"));
}

TEST(HiddenButtons, PouringColorsEveryRegionOfTheActiveColor) {
    TestScreen game(SamplePicture{.type = PageType::Numbers});
    auto& pouring = game.Find<ButtonPouringBehaviour>();
    int uses = 0;
    pouring.OnPouringUsed.Add(&game, [&] { ++uses; });
    pouring.isPouringFeatureAvailable = true;
    pouring.UsePouring();
    EXPECT_EQ(uses, 0) << "it has no picture yet";

    pouring.SetImage(IndexedPicture());
    pouring.UsePouring();
    // Color 1 is active, and regions 0 and 3 are the ones that have it as their target.
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0, 1));
    // Nothing is left to pour, so this call opens the offer. It does not count as a use, and
    // neither does the video.
    pouring.UsePouring();
    game.Step();
    EXPECT_TRUE(game.Sees("Get 1 more"));
    game.Press("WatchVideo");
    EXPECT_EQ(pouring.PouringsAvailable(), 1);
    EXPECT_EQ(uses, 1);
}

TEST(HiddenButtons, HintGlidesToTheNextRegionAndVideosBringMore) {
    const SamplePicture picture{.type = PageType::Numbers};
    TestScreen game(picture);
    auto& hint = game.Find<ColoringBook::HintBehaviour>();
    hint.SetImage(IndexedPicture());
    hint.Rescaler = game.View().CameraRescaler;
    // Paints one of the two regions of color 1, which leaves region 3 as the only place to hint
    // at.
    game.Paint(0);

    EXPECT_EQ(hint.ShowHint(true, true)->ID(), 3);
    EXPECT_EQ(hint.HintsAvailable(), 1);
    hint.ShowHint(false, false);
    game.Step(10);
    EXPECT_LT(glm::distance(Vec2(game.Camera().Owner().Position()), picture.CenterOf(3)), 0.01);
    EXPECT_EQ(hint.HintsAvailable(), 0);
    game.Paint(3);
    // With region 3 painted the active color has no open region left, so there is nothing to show.
    EXPECT_EQ(hint.ShowHint(false, false), nullptr);

    // Switched on ahead of both videos, because their log lines are counted at the end.
    Utility::Logs::DebugLog::SetEnable(true);
    hint.UseHint();
    game.Step();
    game.Press("WatchVideo");
    EXPECT_EQ(hint.HintsAvailable(), 2);

    auto& offer = game.Find<ColoringBook::HintAdsBehaviour>();
    offer.Owner().SetActive(true);
    // Hiding the offer draws a new waiting time from a range. After a watched video the range lies
    // higher, so the offer stays away longer.
    offer.Hide(false);
    EXPECT_THAT(offer.TimeToShow(), AllOf(Ge(180), Le(197)));
    offer.Show();
    game.Step();
    game.Press("HintVideo");
    // Each of the two videos brings two hints.
    EXPECT_EQ(hint.HintsAvailable(), 4);
    EXPECT_FALSE(offer.Visible());
    EXPECT_THAT(offer.TimeToShow(), AllOf(Ge(240), Le(263)));
    EXPECT_EQ(game.log.Count("DialogGetMoreHints: Rewarded Video Displayed"), 1);
    EXPECT_EQ(game.log.Count("HintAdsBehaviour: Rewarded Video Displayed"), 1);
}

TEST(HiddenButtons, HintPulsesOnlyWhileThePlayerIsIdleAndItsRingFollowsTheHub) {
    TestScreen game(SamplePicture{.type = PageType::Numbers});
    auto& hint = game.Find<ColoringBook::HintBehaviour>();
    hint.SetImage(IndexedPicture());
    hint.Owner().SetActive(true);
    game.Step(2);
    const auto iconWidth = [&] { return hint.AnimatedIcon->OwnBox().Size().x; };
    // Measured before any pulse, as the width to compare with later.
    const float atRest = iconWidth();

    GameManager::Events().HintProgressChanged.Raise(0.4f);
    game.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(hint.HintProgress->FillAmount(), 0.4f);

    // Painting starts the idle time anew. Without that the two waits of 1.5 seconds would add up
    // to 3, and the icon would already be pulsing at the next check.
    game.Paint(0);
    game.StepSeconds(1.5f);
    EXPECT_EQ(iconWidth(), atRest);
    game.StepSeconds(1.5f);
    EXPECT_GT(iconWidth(), atRest);
}

TEST(ExportButtons, TheEditorsCountAsIOSWhichHasNoSaveButton) {
    TestCore game;
    for (const bool authoring : {false, true}) {
        SCOPED_TRACE(authoring);
        Application::Current().isAuthoring = authoring;
        Node& row = Scene::Root().AddChild("Row");
        // The row sleeps while it is built, so the share buttons have their platform flags set
        // before they wake and decide whether to hide.
        row.SetActive(false);
        const Element save = CaptionedIconButton(row, "Save", Icon::Download, "Save").With<ButtonSaveBehaviour>();
        const Element android = CaptionedIconButton(row, "Share", Icon::Share, "Share");
        android.Add<ButtonShareBehaviour>().enabledOnAndroid = true;
        const Element ios = CaptionedIconButton(row, "Share", Icon::Share, "Share");
        ios.Add<ButtonShareBehaviour>().enabledOnIOS = true;
        row.SetActive(true);
        game.Step();

        // Outside authoring the buttons act as on Android, which has saving. In authoring they act
        // as on iOS, where only the button enabled for it remains.
        EXPECT_EQ(save.Owner().ActiveSelf(), !authoring);
        EXPECT_EQ(android.Owner().ActiveSelf(), !authoring);
        EXPECT_EQ(ios.Owner().ActiveSelf(), authoring);
    }
    // The flag sits on the shared application object, so it is put back for whatever runs next.
    Application::Current().isAuthoring = false;
}

TEST(ProgressWidget, EasesToItsValueInHalfASecond) {
    TestCore game;
    auto& widget = Scene::Root().AddChild("Bar").Add<ProgressWidget>();
    const auto& bar = widget.Owner().Require<ImageBox>();
    // Without a value the bar stays empty, even after the time that an animation takes.
    game.StepSeconds(0.6f);
    EXPECT_EQ(bar.FillAmount(), 0);

    widget.SetProgress(0.8f);
    game.Step(2);
    // Two frames in, the bar has left 0 but is not yet halfway to 0.8, so it neither jumps nor
    // waits.
    EXPECT_THAT(bar.FillAmount(), AllOf(Gt(0), Lt(0.4f)));
    game.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
}

} // namespace
} // namespace UI::ColoringScene
