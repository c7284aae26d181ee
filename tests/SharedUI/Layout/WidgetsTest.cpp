/*
 * Builds one screen with a bar, a scrolled page of controls, buttons and tiles, and a hidden
 * popup, and then uses it as a player would. The fixture builds it anew for each test and keeps
 * handles to the popup, a switch, the text field and the drop-down, so that tests can read their
 * state directly. Input goes in as taps, drags, keys and raw finger events, and results are read
 * from screenshots, the visible items and the toolkit's work counters.
 */
#include "SharedUI/Layout/Widgets.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Files.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace UI {
namespace {

using namespace Platform;
using Testing::FindItem;
using Testing::IsShown;
using Testing::Press;

/// A screen that holds every widget.
class Widgets : public testing::Test {
protected:
    Widgets() {
        Instantiate([this](Node& parent) { Build(parent); }, Scene::Root());
        game.Step(2);
    }

    void Build(Node& parent) {
        const Element screen = PortraitScreen(parent, "Screen").Fill(Theme::Paper());
        BuildBar(Bar(screen, "Bar").DockTop(Theme::BAR_HEIGHT));

        const auto list = ScrollPanel(screen, "List", Axis::Vertical);
        list.root.Stretch({.top = Theme::BAR_HEIGHT});
        const Element page = list.content.AsColumn(Theme::GAP).Padding(Theme::MARGIN);
        Headline(page, "Headline", "Beautiful!");
        BuildControls(page);
        BuildButtons(page);
        const Element tiles = Grid(page, "Tiles", 2, {492, 492}, Theme::MARGIN);
        for (int i = 0; i < 6; ++i)
            BuildTile(tiles, i);

        // The popup is added last so that it lies over the bar and the list. It starts hidden, is
        // shown by the Next button and is hidden by its own backdrop.
        popup = Panel(screen, "Popup").Hidden();
        BackdropButton(*popup).OnClick(Unowned([this] { popup->SetActive(false); }));
        const Element dialog = DialogCard(*popup, "Dialog");
        Title(dialog, "Title", "Just a moment");
        Label(dialog, "Message", "A long message wraps onto as many lines as it needs. Раскраска!");
        Spinner(dialog, "Spinner");
        SecondaryButton(dialog, "Cancel", "Cancel");
    }

    static void BuildBar(Element bar) {
        IconButton(bar, "Back", Icon::ArrowBack);
        BarMeter(bar, "Level").track.Grow().Child("Fill").Get<ImageBox>().SetFillAmount(0.58f);
        const MeterParts ring = RingMeter(bar, "Progress", Theme::TOUCH_TARGET, 12);
        ring.fill.Get<ImageBox>().SetFillAmount(0.48f);
        Caption(ring.track, "Percent", "48%").Bold().Ink(Theme::TextDark());
        FlatIconButton(bar, "Settings", Icon::Settings);
    }

    void BuildControls(Element page) {
        sound = SwitchRow(page, "Sound", "Sound");
        Divider(page);
        const Element toggles = Row(page, "Toggles");
        Checkbox(toggles, "Agree", "I agree").Get<Toggle>().SetIsOn(true);
        Spacer(toggles);
        Switch(toggles, "Music").Get<Toggle>().SetIsOn(true);

        const Element fields = Row(page, "Fields", Theme::GAP);
        input = TextField(fields, "Name", "Your name").Grow();
        files = DropDownField(fields, "Files").Grow();
        std::vector<std::string> options;
        for (int i = 0; i < 30; ++i)
            options.push_back(Format("File {0}", i));
        files->SetOptions(options);
    }

    void BuildButtons(Element page) {
        const Element actions = Row(page, "Actions").Align(Alignment::Center);
        CaptionedIconButton(actions, "Replay", Icon::PlayArrow, "Replay");
        CaptionedIconButton(actions, "Save", Icon::Download, "Save");
        CaptionedIconButton(actions, "Share", Icon::Share, "Share").Get<Button>().SetInteractable(false);
        TextButton(actions, "Later", "Not now");
        const Element pair = Row(page, "Pair", Theme::GAP);
        SecondaryButton(pair, "Video", Icon::PlayCircle, "Watch a short video").Grow();
        PrimaryButton(pair, "Next", "Next picture").Grow().OnClick(Unowned([this] { popup->SetActive(true); }));
    }

    static void BuildTile(Element tiles, int index) {
        const Element tile = Card(tiles, Format("Tile {0}", index)).Clickable();
        // The hue moves on by a sixth for each index, so the six tiles all differ.
        Bitmap pixels(2, 1, Color::FromHsv(float(index) / 6, 0.5f, 1));
        pixels.At(1, 0) = Theme::AccentPale();
        const Element picture = TexturePicture(tile, "Picture").Stretch(Theme::GAP).Rounded(Theme::GAP);
        picture.Get<RawImage>().SetTexture(std::make_shared<GpuTexture>(std::move(pixels)));
        Badge(tile, "Badge", "Today").Pin(Alignment::TopLeft, 40, 40);
    }

    /// Draws the screen; with SCREENSHOT_DIR set, also into a file there to look at.
    Bitmap Shoot(std::string_view name) {
        Bitmap shot = game.Screenshot();
        if (const char* folder = std::getenv("SCREENSHOT_DIR"))
            Files::Write(Format("{0}/{1}-{2}x{3}.png", folder, name, shot.width, shot.height), EncodePng(shot));
        return shot;
    }

    Testing::TestCore game;
    Handle<Node> popup;
    Handle<Toggle> sound;
    Handle<TextInput> input;
    Handle<DropDown> files;
};

TEST_F(Widgets, AreDrawnWholeAndInFewCallsAtEverySize) {
    for (const Vec2i& size : {Vec2i(405, 945), Vec2i(540, 960), Vec2i(1536, 2048), Vec2i(1280, 720)}) {
        SCOPED_TRACE(ToString(size));
        game.Resize(size);
        game.Step(2);
        const Bitmap shot = Shoot("widgets");
        // Six tiles account for up to 12 calls, which leaves 4 for everything else.
        EXPECT_LE(Display::DrawCalls(), 16); // Two for each tile, which has a texture of its own.

        const Rect next = FindItem("Next").value().rect;
        // The first point is at mid-width near the edge, where the plain fill shows clear of the
        // caption; the second is so close to the corner that the rounding must leave the paper
        // visible.
        EXPECT_EQ(shot.At(int(next.Center().x), int(next.y) + 4), Color32(Theme::Accent()));
        EXPECT_EQ(shot.At(int(next.x) + 2, int(next.y) + 2), Color32(Theme::Paper()));
        for (const char* name : {"Back", "Settings", "Sound", "Music", "Name", "Files", "Later", "Next"})
            EXPECT_TRUE(FindItem(name).value().clickable) << name;
    }
}

TEST_F(Widgets, ButtonShowsItsPressAndAnIdleScreenIsNotDrawn) {
    const Rect next = FindItem("Next")->rect;
    const auto shade = [&] { return game.Screenshot().At(int(next.Center().x), int(next.y) + 4).b; };
    const int atRest = shade();
    game.Send(InputEvents::FingerChanged{1, TouchPhase::Began, next.Center()});
    game.Step();
    EXPECT_LT(shade(), atRest - 15);
    // A canceled touch lets the button go without a click, so Next does not open the popup here.
    game.Send(InputEvents::FingerChanged{1, TouchPhase::Canceled, next.Center()});
    game.Step(2);
    EXPECT_EQ(shade(), atRest);

    // The spinner is active, but in a layer that cannot be seen.
    popup->Add<CanvasGroup>().SetShown(false);
    popup->SetActive(true);
    // These steps absorb the work that activating the popup causes, and the counters are cleared
    // after them, so the 30 idle steps must add nothing.
    game.Step(2);
    ToolkitWork() = {};
    game.Step(30);
    EXPECT_EQ(ToolkitWork().layouts + ToolkitWork().canvases, 0);
    EXPECT_FALSE(Display::FrameChanged());
}

TEST_F(Widgets, PopupCoversTheScreenUntilItsBackdropIsTapped) {
    Press(game, "Next picture");
    Shoot("dialog");
    // The popup lies over the switch and takes the tap, so the sound stays off. A tap on the
    // backdrop also hides the popup, hence the line that shows it again.
    Press(game, "Sound");
    EXPECT_FALSE(sound->IsOn());
    popup->SetActive(true);
    Press(game, "Message");
    EXPECT_TRUE(IsShown("Just a moment"));
    game.Tap({5, 5});
    EXPECT_FALSE(IsShown("Just a moment"));
    Press(game, "Sound");
    EXPECT_TRUE(sound->IsOn());
}

TEST_F(Widgets, ListScrollsByDragAndWheel) {
    EXPECT_FALSE(IsShown("Tile 5"));
    game.Wheel({270, 400}, -20);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(IsShown("Tile 5"));
    EXPECT_FALSE(IsShown("Beautiful!"));
    // Here y grows upwards, so the finger moves down by 700 and pulls the list back towards its
    // top; the two seconds let it come to rest.
    game.Drag({270, 800}, {270, 100}, 10);
    game.StepSeconds(2);
    EXPECT_TRUE(IsShown("Beautiful!"));
}

TEST_F(Widgets, DropDownReportsOnlyARealChange) {
    std::vector<int> changes;
    files->ValueChanged.Add(Unowned([&](int index) { changes.push_back(index); }));
    // File 0 is selected from the start and File 2 is chosen twice, so the three choices make one
    // change, to 2.
    for (const char* option : {"File 0", "File 2", "File 2"}) {
        Press(game, "Files");
        Press(game, option);
        EXPECT_FALSE(IsShown("File 1"));
    }
    // An index past the end is clamped to the last of the 30 options, 29, and reported as a
    // change.
    files->SetValue(99);
    EXPECT_THAT(changes, testing::ElementsAre(2, 29));

    Press(game, "Files");
    Shoot("drop-down");
    // With File 29 selected, its neighbor must be within reach as soon as the list opens, without
    // scrolling.
    EXPECT_TRUE(FindItem("File 28").value().clickable);
    Press(game, "Back");
    EXPECT_FALSE(IsShown("File 28"));
    EXPECT_EQ(FindItem("Files")->text, "File 29");
}

TEST_F(Widgets, TextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    std::vector<std::string> ended;
    input->EditEnded.Add(Unowned([&](const std::string& text) { ended.push_back(text); }));
    // The field does not have the keyboard yet, so this text must not reach it.
    game.Type("lost");
    Press(game, "Your name");
    game.Type("ёжик");
    // Left puts the caret before the last letter and Backspace takes out the third, giving "ёжк".
    // At the start Backspace has nothing to remove, and Delete takes the first letter, leaving
    // "жк". Each letter is two bytes in UTF-8, so a step of one byte would break the text.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        game.PressKey(key);
    game.Type("1");
    EXPECT_EQ(input->GetText(), "1жк");
    EXPECT_FALSE(IsShown("Your name"));

    game.PressKey(Key::End);
    game.Type(std::string(40, 'x'));
    Shoot("text-field");
    EXPECT_TRUE(FindItem("Name")->rect.Contains(input->caret->OwnBox().ScreenRect().Center()));

    input->SetText("a");
    // Pressing another button ends the edit, which is reported once with the text as it stands
    // then; SetText reports nothing, and the typing after the press is ignored.
    Press(game, "Back");
    game.Type("lost");
    EXPECT_THAT(ended, testing::ElementsAre("a"));
    EXPECT_EQ(input->GetText(), "a");
}

} // namespace
} // namespace UI
