/*
 * Builds the node trees of the two editors and stores in each view the handles that it works with.
 * A scene first adds its view, then BuildFrame makes the common screen, camera and picture and
 * returns the toolbar, sidebar and status bar for the scene to fill. Windows go on a second
 * screen. Swatches are not built here at once: BuildPalette leaves a function with the
 * PaletteBuilder that makes them.
 */
#include "Editors/Layout/EditorScenes.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Layout/PictureLayout.h"
#include "ColoringScene/Layout/CameraLayout.h"
#include "ColoringScene/Layout/ColorDialogLayout.h"
#include "ColoringScene/Palettes/PaletteBuilder.h"
#include "Editors/Common/EditorColorSelector.h"
#include "Editors/Layout/EditorWidgets.h"
#include "Editors/Layout/EditorWindows.h"
#include "Editors/Matched/MatchImageBuilderColoringView.h"
#include "Editors/Numbered/ColoringViewForEditor.h"
#include "Editors/Pictures/EditorPictures.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Runtime/Format.h"
#include "SharedUI/Layout/SortOrder.h"

namespace Editors {

using namespace Platform;
using namespace NumberedEditor::UI;
using ::UI::ColoringScene::PaletteBuilder;

namespace {

// Used both for the room kept free to the right of the picture and for the sidebar docked there,
// so that the two meet without overlapping.
constexpr float SIDEBAR_WIDTH = 800;
constexpr float SWATCH_SIZE = 100;
constexpr int SNAPSHOT_LAYER = 7;

/// What an editor fills in: a toolbar on top, a sidebar beside the picture, and a status bar below.
struct EditorFrame {
    Element toolbar;
    Element sidebar;
    Element statusBar;
};

// PictureKind is the component put on the "Picture" node. Of the view's handles this sets
// iDFSelector, status, CameraRescaler and ImageLoader; the caller has to set the others.
template <class PictureKind>
EditorFrame BuildFrame(Node& root, AbstractEditorView& view, std::string_view title) {
    // The column's order on the screen is the order of creation: toolbar, body, status bar, with
    // dividers between them. The bars have fixed heights of 128 and 64, and the body grows into
    // the rest.
    const Element screen = Column(::UI::LandscapeScreen(root, "Editor", ::UI::SortOrder::SCREEN), "Column");

    const Element toolbar = ::UI::Bar(screen, "Toolbar").Height(128).Fill(Theme::Paper());
    Heading(toolbar, "Title", title).Ink(Theme::AccentDark());
    Gap(toolbar, Theme::GAP);
    const Element documents = ToolDropDown(toolbar, "Documents").Width(860);
    view.iDFSelector = documents.Add<IDFSelector>();
    // The selector sits on the same element as the drop-down that it drives.
    view.iDFSelector->dropdown = documents;
    Spacer(toolbar);
    ::UI::Divider(screen);

    const Element body = Panel(screen, "Body").Grow();
    auto& area = Panel(body, "PictureArea").Stretch({.right = SIDEBAR_WIDTH}).Add<::UI::ScreenCoordinatesProvider>();
    Panel(body, "Edge").DockRight(Theme::HAIRLINE, SIDEBAR_WIDTH).Fill(Theme::Line());
    const Element sidebar =
        Column(body, "Sidebar", Theme::GAP).DockRight(SIDEBAR_WIDTH).Padding(Theme::MARGIN).Fill(Theme::Paper());

    ::UI::Divider(screen);
    const Element statusBar = ::UI::Bar(screen, "StatusBar").Height(64).Fill(Theme::Paper());
    view.status = Note(statusBar, "Status").SingleLine().Grow();

    // The camera has to exist before the picture, which is equipped with it in the next statement.
    view.CameraRescaler = ::UI::ColoringScene::BuildColoringCamera(root, area);
    view.ImageLoader = ColoringBook::EquipPicture(root.AddChild("Picture").Add<PictureKind>(),
                                                  {.camera = view.CameraRescaler->ControllableCamera()});
    return {toolbar, sidebar, statusBar};
}

// The whole card is the selector's button, and the delete and style badges are clickable children
// on top of it.
EditorColorSelector& Swatch(Node& container, bool deletable) {
    const Element swatch = ::UI::Card(container, "Color").Rounded(Theme::SMALL_CORNER_RADIUS).Clickable();
    auto& selector = swatch.Add<EditorColorSelector>();
    selector.button = swatch;
    // A selected swatch of 100 units is drawn 112 units wide.
    selector.SelectedScaleFactor = Vec2(1.12f);
    selector.labelId = Line(swatch, "Id").Bold().Align(Alignment::Center);

    const Element remove = ::UI::Card(swatch, "Delete").Round().Size(40).Pin(Alignment::TopRight, -8, -8).Clickable();
    ::UI::Symbol(remove, "Icon", Icon::Close, 26);
    // The delete button is made even where it stays hidden, because OnDelete dereferences its
    // handle.
    remove.Owner().SetActive(deletable);
    selector.buttonDelete = remove;

    // Hidden at first. One element serves as both the button and its label.
    const Element style = ::UI::Badge(swatch, "Style").Pin(Alignment::Bottom).Clickable().Hidden();
    selector.buttonRollPaletteType = style;
    selector.labelRollPaletteType = style;
    return selector;
}

/// It takes all the room that the rest of the sidebar leaves.
PaletteBuilder& BuildPalette(Node& sidebar, bool deletable) {
    const Element card = ::UI::Card(sidebar, "PaletteCard").Rounded(Theme::SMALL_CORNER_RADIUS).Grow();
    const auto list = ScrollPanel(card, "Palette", Axis::Vertical);
    list.root.Stretch(Theme::HAIRLINE);
    list.content.AsGrid(0, Vec2(SWATCH_SIZE), 18).Padding(16, Theme::GAP);

    auto& palette = list.root.Add<PaletteBuilder>();
    palette.PaletteContainer = list.content;
    // `deletable` is captured by value because the function is called after this one has returned.
    // The explicit `auto&` keeps the result a reference; plain deduction would try to copy the
    // selector.
    palette.TemplateColor = [deletable](Node& container) -> auto& { return Swatch(container, deletable); };
    return palette;
}

void FillNumberedSidebar(Node& sidebar, ColoringViewForEditor& view) {
    const Element header = Row(sidebar, "PaletteHeader", Theme::GAP).Height(TOOL_HEIGHT);
    Heading(header, "Title", "Colors");
    view.textCountOfPalletes = Line(header, "ColorCount").FontSize(HEADING_SIZE).Ink(Theme::TextMedium()).Grow();
    view.buttonClearPalettesBar = ToolButton(header, "ClearPalette", Icon::Delete, "Clear");
    view.ColorSelectorWidget = BuildPalette(sidebar, true);
    Note(sidebar, "Hint", "Right-click a color to change it. Hold the left Ctrl key to see the reference picture.");
    ::UI::Divider(sidebar);

    Heading(sidebar, "BuildTitle", "From the reference picture");
    const Element threshold = Row(sidebar, "Threshold", Theme::GAP).Height(TOOL_HEIGHT);
    Line(threshold, "Label", "Merge colors closer than").Grow();
    view.textDeltaE = ToolField(threshold, "DeltaE").Width(200);
    // The field starts with the view's own default, so it holds a number before the user types
    // anything.
    view.textDeltaE->SetText(Format("{0}", ColoringViewForEditor::DEFAULT_DELTA_E));
    const Element options = Column(sidebar, "Options");
    view.isSimpleColorSample = ToolCheckbox(options, "SimpleSample", "One sample for each region");
    view.isTextureStyle = ToolCheckbox(options, "TextureStyle", "Texture style");

    const Element build = MainToolButton(sidebar, "BuildPalette", Icon::AutoFixHigh, "Build palette");
    view.buttonAutomaticCreationPalettes = build;
    // The bar lies inside the build button, along its lower edge. IgnoreLayout keeps it from
    // taking a place beside the button's icon and caption.
    view.progressbar = Panel(build, "Progress").IgnoreLayout().DockBottom(8).Fill(Theme::AccentPale()).Hidden();
    view.progressbar->SetFillMethod(FillMethod::Horizontal);
}

} // namespace

void BuildNumberedEditorScene(Node& root) {
    auto& view = root.AddChild("View").Add<ColoringViewForEditor>();
    const auto [toolbar, sidebar, statusBar] =
        BuildFrame<ColoringBook::ImageNumberedForEditor>(root, view, "Numbered pictures");
    // This has to follow BuildFrame, which creates the picture and sets ImageLoader. The null
    // leaves this editor's picture without a highlight material.
    view.ImageLoader->Owner().Require<ColoringBook::ImageNumbered>().RegionHighlightMaterial = nullptr;
    view.colorRenderTexture = root.AddChild("ReferencePicture").Add<SpriteRenderer>();

    view.buttonUnpackBundleWindowOpen = ToolButton(toolbar, "OpenUnpack", Icon::Unarchive, "Bundles");
    view.buttonMetadataEdit = ToolButton(toolbar, "OpenMetadata", Icon::Description, "Metadata");
    view.buttonSaveIdf = MainToolButton(toolbar, "Save", Icon::Save, "Save");
    FillNumberedSidebar(sidebar, view);
    view.appVersion = Note(statusBar, "Version").SingleLine();

    // The windows get a screen of their own with the POPUP order, apart from the frame's SCREEN
    // order, so that they are drawn over the editor.
    const Element windows = ::UI::LandscapeScreen(root, "Windows", ::UI::SortOrder::POPUP);
    view.colorDialog = ::UI::ColoringScene::ColorDialog(windows);
    view.colorDialog->Owner().SetActive(false);
    view.colorDialog->MaterialCustomisation->Owner().SetActive(false); // An entry keeps its style.
    view.metadataEditor = BuildMetadataWindow(windows);
    view.unpackBundlesWindow = BuildUnpackWindow(windows);
    view.closeDialog = BuildCloseDialog(windows);

    Node& snapshot = root.AddChild("Snapshot");
    snapshot.SetLayer(SNAPSHOT_LAYER);
    // Follows BuildUnpackWindow because the extractor is a member of that window. It gets a sprite
    // of its own, on the snapshot layer, instead of the one that shows the reference picture.
    view.unpackBundlesWindow->extractor = {snapshot.Add<SpriteRenderer>(), ColoringBook::BuildPreviewCamera(root)};
}

void BuildMatchedEditorScene(Node& root) {
    auto& view = root.AddChild("View").Add<MatchedEditor::UI::MatchImageBuilderColoringView>();
    const auto [toolbar, sidebar, statusBar] =
        BuildFrame<ColoringBook::ImagedMatchedForEditor>(root, view, "Matched pictures");
    view.buttonSave = MainToolButton(toolbar, "Save", Icon::Save, "Save");

    Heading(sidebar, "PaletteTitle", "Colors").Height(TOOL_HEIGHT);
    // No delete buttons here: ids are positions, so deleting entry 1 of 0, 1, 2 would turn 2 into
    // 1 while the regions kept their old numbers. Taking away the last entry moves no other id.
    view.ColorSelectorWidget = BuildPalette(sidebar, false);
    Note(sidebar, "Hint", "A region keeps its number, so to change the last color, remove it and add another.");
    const Element adding = Row(sidebar, "Adding", Theme::GAP).Height(TOOL_HEIGHT);
    view.newColorInput = ToolField(adding, "NewColor", "#rrggbb").Grow();
    view.buttonAddColor = ToolButton(adding, "AddColor", Icon::Add, "Add");
    view.buttonRemoveColor = ToolButton(sidebar, "RemoveColor", Icon::Remove, "Remove last color");

    // The question on closing is the only window of this editor, so the popup screen is made just
    // for it.
    view.closeDialog = BuildCloseDialog(::UI::LandscapeScreen(root, "Windows", ::UI::SortOrder::POPUP));
}

} // namespace Editors
