/*
 * Builds the screen that praises a finished picture: a square window onto the camera's view, the
 * actions below it, and a header with title and confetti. The picture is not copied into the
 * window; a sheet of paper with a hole covers everything around it. The order in which nodes are
 * added matters, since later ones cover earlier ones. At the end the widget and its controls are
 * handed to the coloring view.
 */
#include "ColoringScene/Layout/CompletionLayout.h"

#include "Ads/Layout/BannerSpace.h"
#include "ColoringScene/Buttons/ButtonNextPictureBehaviour.h"
#include "ColoringScene/Buttons/ExportButtons.h"
#include "ColoringScene/Completion/Confetti.h"
#include "ColoringScene/Completion/CongratulationsView.h"
#include "ColoringScene/Completion/CongratulationsWidget.h"
#include "ColoringScene/Completion/PictureWindow.h"
#include "ColoringScene/Layout/ButtonsLayout.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"

#include <array>

namespace UI::ColoringScene {

using namespace Platform;

namespace {

// Used twice, and the two must agree: the stage keeps this much free at its bottom, and the panel
// with the buttons, just as high, hangs below the card into that space.
constexpr float ACTIONS_ROOM = 440;

/// A card that is a hole in a sheet of paper, through which the camera shows. The sheet covers all that comes before.
Element PictureCard(Node& parent, CameraRescaler& rescaler) {
    constexpr float SHEET = 2000;
    const Element card = Panel(parent, "PictureCard").FitInParent(1);
    // The sheet reaches 2000 past the card on every side, and its ring is 2001 thick, so it ends 1
    // inside the card's edge, where the line drawn next hides the seam. Adding SHEET to the corner
    // radius leaves the hole with nearly the card's own rounding.
    Panel(card, "Sheet").Stretch(-SHEET).Fill(Theme::Paper()).Rounded(SHEET + Theme::CORNER_RADIUS).Ring(SHEET + 1);
    Panel(card, "Edge").Fill(Theme::Line()).Rounded(Theme::CORNER_RADIUS).Ring(Theme::HAIRLINE);

    auto& window = card.Add<PictureWindow>();
    window.rescaler = rescaler;
    // A ScreenCoordinatesProvider is what the camera takes as its area, as in BuildColoringCamera.
    // This one lies inside the card.
    window.cameraArea = Panel(card, "CameraArea").Pin(Alignment::Center).With<ScreenCoordinatesProvider>();
    return card;
}

Element ConfettiBurst(Node& parent) {
    // With six colors this makes eight scraps of each; index 7, for example, takes color 7 % 6 =
    // 1. The scraps take no hits, so buttons under them still answer.
    constexpr int SCRAPS = 48;
    constexpr std::array COLORS{0xf2607au, 0xffa05cu, 0xffd666u, 0x7ccf9bu, 0x58b4e8u, 0x9885f0u};
    const Element confetti = Panel(parent, "Confetti").With<Confetti>();
    for (int index = 0; index < SCRAPS; ++index)
        Panel(confetti, "Scrap")
            .Size(30, 16)
            .Fill(Color32::Rgb(COLORS[index % COLORS.size()]))
            .Rounded(6)
            .TakeHits(false);
    return confetti;
}

void AddReplayButton(Node& row, CongratulationsView& controls) {
    // To the player these are one button: the second takes over after the first replay.
    const Handle<Node> first = CaptionedIconButton(row, "Replay", Icon::PlayArrow, "Replay");
    // This field holds the second replay button. It has nothing to do with RestartButton() in the
    // header, which starts the picture again.
    controls.RestartButton = CaptionedIconButton(row, "ReplayAgain", Icon::Replay, "Replay").Hidden();
    // The handle is captured by copy, since the local variable is gone by the time of a click. The
    // controls are captured by reference and must outlive the button's use.
    first->Require<Button>().Clicked.Add(&controls, [&controls, first] {
        first->SetActive(false);
        controls.RestartButton->Owner().SetActive(true);
        controls.ShowPaintingVideo();
    });
}

void AddActions(Element area, CongratulationsView& controls) {
    constexpr float TOP_GAP = 56;
    const Element buttons = Column(area, "Buttons", 44).Padding({.top = TOP_GAP}).Align(Alignment::Top);
    const Element row = Row(buttons, "Actions", Theme::MARGIN).Align(Alignment::Center);
    AddReplayButton(row, controls);
    CaptionedIconButton(row, "Save", Icon::Download, "Save").With<ButtonSaveBehaviour>();
    CaptionedIconButton(row, "Share", Icon::Share, "Share").Add<ButtonShareBehaviour>().enabledOnAndroid = true;
    PrimaryButton(buttons, "NextPicture", "Next picture").Width(700).With<ButtonNextPictureBehaviour>();

    controls.ButtonsPanel = buttons;
    // Skip has the same top gap as the column of buttons, so it occupies their place and starts
    // hidden.
    controls.SkipButton =
        SecondaryButton(area, "Skip", Icon::SkipNext, "Skip").Width(400).Pin(Alignment::Top, 0, TOP_GAP).Hidden();
}

} // namespace

void BuildCompletionScreen(Node& sceneRoot, ColoringView& view) {
    const Element screen = PortraitScreen(sceneRoot, "CompletionScreen", SortOrder::COVERING_SCREEN);
    auto& widget = screen.Add<CongratulationsWidgetGenericBehaviour>();
    auto& controls = screen.Add<CongratulationsView>();
    controls.PaintingVideo = screen.Add<PaintingVideo>();
    controls.PaintingVideo->Image = view.Image();

    // It takes all hits: the picture behind it would still answer taps.
    const Element column = Column(screen, "Column").Clip().TakeHits();
    // The header lies over the column and takes no room in it, so the stage has to leave out the
    // bar's height itself.
    const Element stage = Panel(Panel(column, "Body").Grow(), "Stage")
                              .Stretch({.left = Theme::MARGIN,
                                        .right = Theme::MARGIN,
                                        .top = Theme::BAR_HEIGHT + Theme::MARGIN,
                                        .bottom = ACTIONS_ROOM});
    BannerSpace(column);

    const Element card = PictureCard(stage, *view.CameraRescaler);
    controls.FOVRestrictorCongratulations = card;
    AddActions(Panel(card, "Below").DockBottom(ACTIONS_ROOM, -ACTIONS_ROOM), controls);

    // Added after the column, because the card's sheet would otherwise cover the header.
    const Element header = Bar(screen, "Header").DockTop(Theme::BAR_HEIGHT).With<ChangeWithSafeZoneBehaviour>();
    BackButton(header);
    Spacer(header);
    RestartButton(header);
    // Where the complete button was, a second click must not find the restart button.
    Emblem(header, Icon::Check, Theme::TOUCH_TARGET);
    // In the header, the screen's title, where a toast below the header cannot cover it. Centred between the widest
    // side of buttons and its mirror image.
    constexpr float BUTTONS_SIDE = Theme::MARGIN + 2 * Theme::TOUCH_TARGET + 2 * Theme::GAP;
    // Outside the bar's layout, the title stays in the middle although there is one button on the
    // left and two places are taken on the right.
    const Element headline = Headline(header, "Praise", "Beautiful!")
                                 .IgnoreLayout()
                                 .Size(Theme::SCREEN_WIDTH - 2 * BUTTONS_SIDE, Theme::BAR_HEIGHT)
                                 .Pin(Alignment::Center);
    // As a child of the headline the confetti is drawn with the header, above the card and its
    // sheet.
    widget.animatedObjects = {ConfettiBurst(headline).Hidden()};

    view.CongratulationsScreen = widget;
    view.CongratulationsView = controls;
}

} // namespace UI::ColoringScene
