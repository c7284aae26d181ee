#include "ColoringScene/Layout/GameScenes.h"

#include "Ads/Layout/BannerSpace.h"
#include "Coloring/Layout/PictureLayout.h"
#include "ColoringScene/Buttons/ButtonZoomBehaviour.h"
#include "ColoringScene/Layout/ButtonsLayout.h"
#include "ColoringScene/Layout/CameraLayout.h"
#include "ColoringScene/Layout/CompletionLayout.h"
#include "ColoringScene/Layout/PaletteLayout.h"
#include "ColoringScene/Layout/RestartDialogLayout.h"
#include "ColoringScene/Layout/VideoDialogsLayout.h"
#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/View/ExampleWidget.h"
#include "Core/Content/Page.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Progress/GameScenePreloaderWidget.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"

namespace UI::ColoringScene {

using namespace Platform;
using Content::PageType;

namespace {

/// A screen whose cells begin below the notch.
Element SafeColumn(Node& root, std::string_view name, int sortOrder) {
    const Element column = Column(PortraitScreen(root, name, sortOrder), "Column").Align(Alignment::Top);
    const Element notch = Panel(column, "SafeZone").Height(0).Fill(Theme::Paper());
    notch.Add<ChangeWithSafeZoneBehaviour>(ChangeWithSafeZoneBehaviour::ChangeStrategy::ChangeLayoutElementHeight);
    return column;
}

/// Everything between the header and the palette. It takes no hits, so that they reach the picture.
Element PictureArea(Node& column) {
    const Element area = Panel(column, "PictureArea").Grow().With<ScreenCoordinatesProvider>();
    // In a wide window a zoomed picture goes on, unseen, behind the side bars.
    constexpr float BEYOND = 10000;
    Panel(area, "LeftOfScreen").DockLeft(BEYOND, -BEYOND).Inset(0, -BEYOND).TakeHits();
    Panel(area, "RightOfScreen").DockRight(BEYOND, -BEYOND).Inset(0, -BEYOND).TakeHits();
    return area;
}

ExampleWidget& BuildExample(Node& pictureArea) {
    const Element room = Panel(pictureArea, "ExampleRoom").Stretch(Theme::GAP);
    const Element card = Card(room, "Example").Size(270).Pin(Alignment::TopRight);
    auto& example = card.Add<ExampleWidget>();
    example.parentTransform = room;
    example.exampleImage = Picture(card, "Picture").Stretch(14);
    return example;
}

AbstractColorSelectionWidget& BuildPaletteFor(PageType kind, Node& column) {
    switch (kind) {
    case PageType::Numbers:
    case PageType::Pixel: return BuildNumberedPalette(column);
    case PageType::Match: return BuildFlatPalette(column);
    default: return BuildGroupedPalette(column);
    }
}

void AddTools(Node& tools, PageType kind, ColoringView& view) {
    // A numbered region keeps its color, and only the grouped palette can take one from the picture.
    if (kind == PageType::Common || kind == PageType::Match)
        UndoButton(tools, view.Image());
    if (kind == PageType::Common)
        view.ColorPicker = EyedropperButton(tools);
    if (kind == PageType::Pixel)
        FillButton(tools, view.Image());
    if (kind == PageType::Numbers || kind == PageType::Pixel) {
        HintButton(tools);
        view.HintAds = HintVideoButton(tools);
        PouringButton(tools);
    }
}

void FillHeader(Node& header, PageType kind, ColoringView& view) {
    BackButton(header);
    Spacer(header);
    RestartButton(header);
    view.ButtonCompleteWithProgress = ProgressButton(header, view.Image());
    // Apart from the restart button, which a slip of the finger must not reach.
    AddTools(Row(header, "Tools", Theme::GAP).IgnoreLayout().Align(Alignment::Center), kind, view);
}

GameScenePreloaderWidget& BuildPreloader(Node& root) {
    const Element cover = Panel(PortraitScreen(root, "Preloader", SortOrder::PRELOADER), "Cover").Fill(Theme::Paper());
    auto& preloader = cover.Add<GameScenePreloaderWidget>();
    preloader.MessageLoading = "Getting your picture ready";
    preloader.PreloaderAnimatedSprite = Spinner(cover, "Spinner").Move(0, 100);
    preloader.MessageText = Label(cover, "Loading").Size(Theme::DIALOG_WIDTH, 80).Move(0, -40).Ink(Theme::TextMedium());

    const auto [track, fill] = BarMeter(cover, "Download");
    preloader.progressBar = track.Width(560).Move(0, -130).Add<ProgressBarCategory>();
    preloader.progressBar->progressBar = fill;
    return preloader;
}

void BuildGameScene(Node& root, PageType kind) {
    auto& view = root.AddChild("View").Add<ColoringView>();

    // The progress ring moves after every tap. On a canvas of its own, that does not have the palette rebuilt.
    const Element header = Bar(SafeColumn(root, "HeaderLayer", SortOrder::SCREEN + 1), "Header").Fill(Theme::Paper());
    const Element column = SafeColumn(root, "ColoringScreen", SortOrder::SCREEN);
    Gap(column, Theme::BAR_HEIGHT);
    const Element area = PictureArea(column);
    view.ColorSelectorWidget = BuildPaletteFor(kind, column);
    BannerSpace(column);

    view.CameraRescaler = BuildColoringCamera(root, area.Get<ScreenCoordinatesProvider>());
    ColoringBook::PictureSurroundings surroundings{.camera = view.CameraRescaler->ControllableCamera(),
                                                   .palette = view.ColorSelectorWidget};
    if (kind == PageType::Match) {
        ExampleWidget& example = BuildExample(area);
        surroundings.example = example;
        view.ExampleWidget = example.Owner();
    }
    view.ImageLoader = ColoringBook::BuildPicture(root, kind, surroundings);
    ColoringBook::BuildPreviewCamera(root);

    FillHeader(header, kind, view);
    view.HeaderPanel = header;
    const Element bottom = Bar(area, "Bottom").DockBottom(Theme::BAR_HEIGHT, Theme::GAP / 2).Align(Alignment::Right);
    // A white button would be lost in the line art.
    const Element zoom = IconButton(bottom, "ZoomOut", Icon::ZoomOutMap).Fill(Theme::Accent()).Ink(Theme::TextLight());
    view.Zoom = zoom.Add<ButtonZoomBehaviour>();
    view.BottomPanel = bottom;

    BuildCompletionScreen(root, view);
    BuildRestartDialog(root);
    view.PreloaderWidget = BuildPreloader(root);
    BuildNoConnectionPopup(root);
}

} // namespace

void BuildColoringScene(Node& root) {
    BuildGameScene(root, PageType::Common);
    BuildColorDialog(root);
}

void BuildGuidedColoringScene(Node& root) {
    // Without a page any kind will do: it only has to report the failure.
    const auto page = ColoringBook::ImageLoader::PageToOpen();
    BuildGameScene(root, page ? page->Type() : PageType::Numbers);
    BuildVideoDialogs(root);
}

} // namespace UI::ColoringScene
