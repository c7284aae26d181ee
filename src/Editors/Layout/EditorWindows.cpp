/*
 * Assembles the node trees of the editors' windows and hands their parts to the components that
 * run them. Each public builder starts from a tool window, adds the controlling component to its
 * hidden root, fills in the component's handles and returns it. Repeated content is not built
 * here: pages, rows and chunks are passed on as template functions, which the components call when
 * they need another one. A handle or template added to one of these components must be set here as
 * well.
 */
#include "Editors/Layout/EditorWindows.h"

#include "Editors/Layout/EditorWidgets.h"
#include "SharedUI/Components/BackKeyPress.h"

namespace Editors {

using namespace Platform;
using namespace NumberedEditor::UI;

namespace {

// Shared by the app rows and the chunk rows, so that the names in both start at the same left
// edge.
constexpr float POSITION_WIDTH = 64;

// Builds all three value controls next to each other with the same share of the width. Binding the
// row leaves one of them active, so the value column stays in place whichever control is shown.
MetadataEditorRow& MetadataRow(Node& page) {
    const Element line = Row(page, "Row", Theme::GAP).Height(TOOL_HEIGHT);
    auto& row = line.Add<MetadataEditorRow>();
    row.key = Line(line, "Key").Grow();
    row.value = ToolField(line, "Value").Grow(2);
    row.valueEnum = ::UI::DropDownField(line, "Choice").Height(TOOL_HEIGHT).FontSize(TOOL_TEXT_SIZE).Grow(2);
    const Element flag = ToolCheckbox(line, "Flag", "").Grow(2);
    row.valueBool = flag;
    // The two halves of the checkbox are handed to the row, which passes them to the toggle when
    // it starts.
    row.valueBoolOn = flag.Child("Box").Child("On");
    row.valueBoolOff = flag.Child("Box").Child("Off");
    return row;
}

MetadataEditorPage& MetadataPage(Node& container) {
    const Element column = Column(container, "Page", Theme::GAP);
    // The label has to be the first child: the page counts its rows from child 1 and hides
    // everything from there on.
    Line(column, "Label", "Page").Bold();
    auto& page = column.Add<MetadataEditorPage>();
    page.rowTemplate = MetadataRow;
    return page;
}

// The given width covers the bar and the count together. The bar's track takes what the count
// leaves.
ProgressPanelView& ProgressPanel(Node& parent, float width) {
    const Element row = Row(parent, "Progress", Theme::GAP).Size(width, HEADING_SIZE);
    auto& panel = row.Add<ProgressPanelView>();
    const auto [track, fill] = ::UI::BarMeter(row, "Bar", Theme::METER_HEIGHT / 2);
    track.Grow();
    panel.progressBar = fill;
    // The fixed width keeps the bar from changing its length as the count gets longer or shorter.
    panel.textValue = Note(row, "Count").Width(130).SingleLine();
    return panel;
}

/// It keeps its room while hidden, so that nothing moves when it shows.
Element FailMark(Node& row) {
    const Element room = Panel(row, "FailRoom").Size(48);
    return ::UI::Symbol(room, "Fail", Icon::Error, 48).Ink(ERROR_INK).Hidden();
}

UpdateRecordView& ChunkRow(Node& container) {
    // The left padding equals the app row's position column plus the gap after it, 64 + GAP, which
    // puts the chunk's name below the app's name.
    const Element row = Row(container, "Chunk", Theme::GAP).Height(56).Padding({.left = POSITION_WIDTH + Theme::GAP});
    auto& view = row.Add<UpdateRecordView>();
    view.name = Note(row, "Name").SingleLine().Grow();
    view.fail = FailMark(row);
    view.Progress = ProgressPanel(row, 480);
    return view;
}

// One app is a card with a summary row above a column for its chunks. The column starts empty and
// is filled through the chunk template.
ApplicationRecordView& AppRow(Node& list) {
    const Element card = ::UI::Card(list, "App").Rounded(Theme::SMALL_CORNER_RADIUS).AsColumn().Padding(Theme::GAP);
    auto& view = card.Add<ApplicationRecordView>();
    const Element row = Row(card, "Summary", Theme::GAP).Height(96);
    view.positionApp = Line(row, "Position").Width(POSITION_WIDTH).Align(Alignment::Right);
    const Element names = Column(row, "Names").Grow();
    // The name and the package below it take 48 + 40 = 88 of the summary row's height of 96.
    view.nameApp = Line(names, "Name").Bold().Height(48);
    view.namePackage = Note(names, "Package").SingleLine().Height(40);
    view.buttonDownloadInfo = ToolButton(row, "DownloadInfo", Icon::Description, "Get chunks");
    view.buttonDownloadAndUnpack = ToolButton(row, "DownloadBundles", Icon::Download, "Get bundles");
    view.fail = FailMark(row);
    view.Progress = ProgressPanel(row, 480);
    view.BundleInfoContainer = Column(card, "Chunks");
    view.chunkTemplate = ChunkRow;
    return view;
}

} // namespace

MetadataEditor& BuildMetadataWindow(Node& screen) {
    const auto [root, card, header] = ToolWindow(screen, "Metadata", "Metadata", {1100, 380});
    auto& editor = root.Add<MetadataEditor>();
    editor.closeButton = ToolButton(header, "CloseMetadata", Icon::Close, "Close");
    // The pages get a column of their own because the editor treats each child of this container
    // as a page. The hint therefore goes into the card instead.
    editor.gridContainer = Column(card, "Pages", Theme::GAP);
    editor.pageTemplate = MetadataPage;
    Note(card, "Hint", "This build does not edit the fields. Closing puts the record into its standard form.");
    return editor;
}

UnpackBundlesWindow& BuildUnpackWindow(Node& screen) {
    const auto [root, card, header] = ToolWindow(screen, "Unpack", "Content bundles", {2300, 1400});
    auto& window = root.Add<UnpackBundlesWindow>();
    // The title grows, so the progress and the buttons added after it end up at the right end of
    // the header, in the order in which they are created.
    window.globalProgress = ProgressPanel(header, 560);
    window.unpackStop = ToolButton(header, "StopUnpacking", Icon::Stop, "Stop");
    window.unpackAll = MainToolButton(header, "UnpackAll", Icon::Unarchive, "Unpack all");
    window.closeWindow = ToolButton(header, "CloseUnpack", Icon::Close, "Close");
    Note(card, "Hint",
         "Downloads the content of the apps in Settings/Projects. \"Unpack all\" leaves only those that failed in the "
         "list.");

    const auto list = ScrollPanel(card, "Apps", Axis::Vertical);
    // The list takes the height that the header and the hint leave free in the card.
    list.root.Grow();
    list.content.AsColumn(Theme::GAP);
    window.scroll = list.view;
    window.rowTemplate = AppRow;
    // The note belongs to the list's root and not to its content, which keeps it out of the rows
    // and out of the scrolled area.
    window.noAppsNote = Line(list.root, "NoApps", "No apps found").Align(Alignment::Center);
    return window;
}

UnsavedChangesDialog& BuildCloseDialog(Node& screen) {
    const auto [root, card, header] = ToolWindow(screen, "Unsaved", "Unsaved changes", {1100, 480});
    auto& dialog = root.Add<UnsavedChangesDialog>();
    dialog.question = Line(card, "Question").Height(HEADING_SIZE * 1.5f);
    Note(card, "Consequence", "Closing without saving loses them.").Height(SMALL_TEXT_SIZE * 1.5f);
    // This spacer pushes the buttons to the bottom of the card, and the one inside the row pushes
    // them to the right.
    Spacer(card);
    const Element buttons = Row(card, "Buttons", Theme::GAP).Height(TOOL_HEIGHT);
    Spacer(buttons);
    dialog.stayButton = ToolButton(buttons, "Stay", Icon::ArrowBack, "Cancel").With<::UI::Components::BackKeyPress>();
    dialog.discardButton = ToolButton(buttons, "Discard", Icon::Delete, "Don't save");
    dialog.saveButton = MainToolButton(buttons, "SaveAndClose", Icon::Save, "Save");
    return dialog;
}

} // namespace Editors
