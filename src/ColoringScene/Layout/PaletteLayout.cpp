/*
 * Builds the palettes that sit below the picture, each in a clipped tray of fixed height. A
 * builder component on the tray receives the containers to fill and the functions that make one
 * swatch, so no swatches are created here. The numbered and flat palettes share a single row and
 * differ only in their swatch. The others have the height of two rows, which the hexagon palette
 * uses for whole pages.
 */
#include "ColoringScene/Layout/PaletteLayout.h"

#include "ColoringScene/Layout/SwatchLayout.h"
#include "ColoringScene/Palettes/AutoGridSize.h"
#include "SharedUI/Components/HexLayoutGroup.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Scrolling/UIScrollSnap.h"

namespace UI::ColoringScene {

using namespace Platform;

namespace {

constexpr float FLAT_PALETTE_HEIGHT = 220;
constexpr float UPPER_ROW_HEIGHT = Theme::TOUCH_TARGET;
constexpr float LOWER_ROW_HEIGHT = 168;
constexpr float ROWS_PADDING = 12;
// The lower row starts at 12 + UPPER_ROW_HEIGHT and is 168 high, which leaves the second 12 free
// below it. Change a row's height here and both the tray and the offsets follow.
constexpr float TWO_ROWS_HEIGHT = UPPER_ROW_HEIGHT + LOWER_ROW_HEIGHT + 2 * ROWS_PADDING;

/// Dock its rows at the top, so that they slide out of sight as it collapses.
Element PaletteTray(Node& column, std::string_view name, float height) {
    return Panel(column, name).Height(height).Fill(Theme::Paper()).Clip();
}

/// A row that is centred while it fits, and scrolls when it does not.
Element SwatchRow(Node& tray, std::string_view name, float height, float fromTop) {
    const auto row = ScrollPanel(tray, name, Axis::Horizontal);
    row.root.DockTop(height, fromTop);
    // The minimum width does the centring: with few swatches the content is still as wide as the
    // screen and they gather in its middle. With more it grows past the screen and can scroll.
    return row.content.AsRow().Padding(Theme::GAP, 0).Align(Alignment::Center).MinWidth(Theme::SCREEN_WIDTH);
}

Element LowerSwatchRow(Node& tray, std::string_view name) {
    return SwatchRow(tray, name, LOWER_ROW_HEIGHT, ROWS_PADDING + UPPER_ROW_HEIGHT);
}

PaletteBuilder& BuildOneRowPalette(Node& column, Template<AbstractUIColoringToolSelector> swatch) {
    const Element tray = PaletteTray(column, "Palette", FLAT_PALETTE_HEIGHT);
    auto& palette = tray.Add<PaletteBuilder>();
    palette.PaletteContainer = SwatchRow(tray, "Colors", FLAT_PALETTE_HEIGHT, 0);
    // The template was taken by value and is not needed again, so it is moved into the palette.
    palette.TemplateColor = std::move(swatch);
    return palette;
}

Node& HoneycombPage(Node& parent) {
    // A page is exactly one screen wide and as high as its tray, so a scroll that snaps to pages
    // shows one at a time.
    const Element page = Panel(parent, "Page").Size(Theme::SCREEN_WIDTH, TWO_ROWS_HEIGHT);
    auto& honeycomb = page.Add<UI::Components::HexLayoutGroup>();
    honeycomb.SetCellSize(Vec2(SMALL_SWATCH_SIZE));
    honeycomb.SetSpacing(Vec2(8));
    return page.Align(Alignment::Center);
}

} // namespace

PaletteBuilder& BuildNumberedPalette(Node& column) {
    return BuildOneRowPalette(column, NumberedSwatch);
}

PaletteBuilder& BuildFlatPalette(Node& column) {
    // PlainSwatch also wants a size, so a lambda supplies it. The return type must be auto&: plain
    // auto would return the swatch by value and not the one in the scene.
    return BuildOneRowPalette(column, [](Node& parent) -> auto& { return PlainSwatch(parent, SWATCH_SIZE); });
}

ComplexPaletteBuilder& BuildGroupedPalette(Node& column) {
    const Element tray = PaletteTray(column, "Palette", TWO_ROWS_HEIGHT).With<CanvasGroup>();
    auto& palette = tray.Add<ComplexPaletteBuilderWithColorPicker>();
    palette.canvasGroup = tray;

    const Element groups = Grid(tray, "Groups", 1, {100, UPPER_ROW_HEIGHT}).DockTop(UPPER_ROW_HEIGHT, ROWS_PADDING);
    // With a fixed row count, the 1 given to the grid means one row, however many groups there
    // are. This row is not in a scroll panel, unlike the colors below it.
    groups.Padding(Theme::MARGIN, 0).Get<GridLayout>().SetConstraint(GridConstraint::FixedRowCount);
    palette.GroupSelectorsContainer = groups.With<AutoGridSize>();
    palette.GroupSelectorTemplate = GroupSwatch;
    palette.CustomGroupSelectorTemplate = OwnGroupSwatch;

    palette.ColorSelectorContainer = LowerSwatchRow(tray, "Colors");
    palette.ColorSelectorTemplate = [](Node& parent) -> auto& { return PlainSwatch(parent, SMALL_SWATCH_SIZE); };
    palette.CustomColorSelectorTemplate = AddColorSwatch;
    return palette;
}

HexPagePaletteBuilder& BuildHexagonPalette(Node& column) {
    const Element tray = PaletteTray(column, "HexagonPalette", TWO_ROWS_HEIGHT);
    auto& palette = tray.Add<HexPagePaletteBuilder>();
    const auto pages = ScrollPanel(tray, "Pages", Axis::Horizontal);
    pages.view.wheelStep = 0;
    palette.GroupsContainer = pages.content.AsRow();
    // The snap goes on the scrolling root but needs the content, whose children are the pages.
    pages.root.Add<UI::UIScrollSnap>().PagesContainer = pages.content;
    palette.GroupContainerTemplate = HoneycombPage;
    palette.ColorSelectorTemplate = HexSwatch;
    return palette;
}

ComplexStickerSelector& BuildStickerPalette(Node& column) {
    const Element tray = PaletteTray(column, "StickerPalette", TWO_ROWS_HEIGHT).With<AnimatedLayoutElement>();
    auto& palette = tray.Add<ComplexStickerSelector>();
    // The packs end at ROWS_PADDING + UPPER_ROW_HEIGHT, exactly where LowerSwatchRow places the
    // stickers.
    palette.StickerPacksContainer = SwatchRow(tray, "Packs", UPPER_ROW_HEIGHT, ROWS_PADDING);
    palette.GroupItemIconTemplate = [](Node& parent) -> auto& {
        return StickerSwatch(parent, "Pack", UPPER_ROW_HEIGHT);
    };
    palette.StickersContainer = LowerSwatchRow(tray, "Stickers");
    palette.SingleItemIconTemplate = [](Node& parent) -> auto& {
        return StickerSwatch(parent, "Sticker", SMALL_SWATCH_SIZE);
    };
    return palette;
}

} // namespace UI::ColoringScene
