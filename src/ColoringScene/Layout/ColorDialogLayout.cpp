/*
 * Builds the window for mixing a color: a hue ring around a triangle of shades, a row of style
 * toggles, and buttons to delete, apply or close. Small helpers each build one part and return its
 * component, and ColorDialog stores these in the dialog's fields. The whole window is handed to a
 * popup controller as a function, not as a finished node.
 */
#include "ColoringScene/Layout/ColorDialogLayout.h"

#include "Platform/Graphics/Material.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"

namespace UI::ColoringScene {

using namespace Platform;
using namespace ColorPicker;

namespace {

/// A white ring with a dark edge, which shows on any color. It takes no hits.
ColorPickerIndicator& PickerCursor(Node& parent, float size) {
    const Element cursor = Disc(parent, "Cursor", size, Theme::TextDark().WithAlpha(0.45f)).Ring(2 * Theme::HAIRLINE);
    auto& indicator = cursor.Add<ColorPickerIndicator>();
    // The color disc lies under the rim and reaches beneath it, so no gap shows between them. For
    // a size of 84 it is 68 wide, while the opening of the rim is 84 - 18 = 66, less two
    // hairlines.
    indicator.Indicator = Disc(cursor, "Color", size - 16, Color::Clear());
    Disc(cursor, "Rim", size - 2 * Theme::HAIRLINE, Color::White()).Ring(9);
    return indicator;
}

ColorPickerHSV& ColorWheel(Node& card) {
    constexpr float SIZE = 680;
    // The picker and the ring's material must get the same number, or the ring on screen and the
    // one the picker reckons with drift apart.
    constexpr float INNER_RADIUS = 0.8f;

    const Element wheel = Panel(card, "ColorWheel").Size(SIZE);
    auto& picker = wheel.Add<ColorPickerHSV>();
    picker.hRingWidth = INNER_RADIUS;

    const Element ring = Panel(wheel, "Hues").Fill(Color::White());
    const auto hues = Material::Create("UI/HueRing");
    hues->SetFloat("_Width", INNER_RADIUS);
    ring.Get<ImageBox>().SetMaterial(hues);
    picker.HRing = ring.Add<ColorPickerRingH>();

    // Its corners end where the ring begins to take the touches.
    const float triangleSize = SIZE * INNER_RADIUS * std::sqrt(ColorPickerHSV::RING_SQR_DRAG_TRESHOLD);
    // The threshold is a squared distance, hence the root. Half the size is 340 * 0.8 = 272 times
    // that root, measured from the middle of the wheel. The pivot sits in the corner, so the move
    // by half the size is what centres the triangle.
    const Element triangle =
        Panel(wheel, "Shades").Size(triangleSize).Pivot(0, 0).Move(-triangleSize / 2, -triangleSize / 2);
    picker.SVTriangle = triangle.Add<ColorPickerTriangleSV>();
    triangle.Get<Graphic>().SetMaterial(Material::Create("UI/HueTriangle"));

    picker.CursorH = PickerCursor(wheel, 84);
    picker.CursorSV = PickerCursor(triangle, 72);
    // Both anchors are in the corner where the triangle has its pivot, so cursor positions count
    // from the same origin as points in the triangle.
    picker.CursorSV->OwnBox().SetAnchors({0, 0}, {0, 0});
    return picker;
}

ColorPickerMaterialSelector& StyleToggle(Node& parent) {
    // The cell is as large as a selected toggle, 160, so growing from 128 does not push its
    // neighbours aside.
    const Element cell = Panel(parent, "Style").Size(160).TakeHits();
    auto& selector = cell.Add<ColorPickerMaterialSelector>();
    selector.toggle = cell.Add<Toggle>();
    selector.sizeCommon = Vec2(128);
    selector.sizeSelected = Vec2(160);
    selector.borderWidthSelected = 0.8f;

    // Outline and paint start at size 0. The selector holds both, along with the sizes set above.
    const Element outline = Disc(cell, "Outline", 0, Theme::AccentDark()).Ring(7);
    selector.outline = outline;
    selector.rectTransform = outline;
    const Element paint = Disc(cell, "Paint", 0, Color::White());
    Panel(paint, "Edge").Fill(Theme::Line()).Round().Ring(Theme::HAIRLINE).TakeHits(false);
    selector.image = paint;
    selector.innerTransform = paint;
    return selector;
}

ColorPickerMaterial& StyleRow(Node& card) {
    const Element row = Row(card, "Styles", Theme::GAP).Height(160).Align(Alignment::Center);
    auto& styles = row.Add<ColorPickerMaterial>();
    // StyleToggle is passed on without being called, so the row is still empty when this function
    // returns.
    styles.materialSelectorTemplate = StyleToggle;
    styles.toggleGroup = row.Add<ToggleGroup>();
    styles.selectorsContainer = row;
    return styles;
}

} // namespace

DialogColorCustomisation& ColorDialog(Node& parent) {
    const Element root = Panel(parent, "ColorDialog");
    auto& dialog = root.Add<DialogColorCustomisation>();
    // The backdrop comes before the card, which therefore lies on top of it.
    dialog.Background = BackdropButton(root);

    const Element card = DialogCard(root, "Card").With<ColorCustomisationWidgetBehaviour>();
    Title(card, "Title", "Mix a color");
    dialog.ColorCustomisation = ColorWheel(card);
    dialog.MaterialCustomisation = StyleRow(card);

    const Element buttons = Row(card, "Buttons", Theme::GAP);
    dialog.DeleteButton = SecondaryButton(buttons, "DeleteColor", Icon::Delete, "Delete").Grow();
    dialog.ApplyButton = PrimaryButton(buttons, "ApplyColor", Icon::Check, "Apply").Grow();
    dialog.CloseButton = DialogCloseButton(card, "CloseColorDialog");
    return dialog;
}

void BuildColorDialog(Node& sceneRoot) {
    AddPopupController<ColorCustomisationController>(PortraitScreen(sceneRoot, "ColorDialogs", SortOrder::POPUP),
                                                     ColorDialog);
}

} // namespace UI::ColoringScene
