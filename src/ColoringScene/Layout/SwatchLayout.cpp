/*
 * Builds the palettes' buttons as node trees: a node under the given parent holds the selector
 * component, and the widgets that the selector is to change are made as children and stored in its
 * fields. Shared helpers make the centered discs, the edged paint and the selection marks. The add
 * button and the own group's button are the plain and the group swatch with an icon put on the
 * node that the returned selector sits on.
 */
#include "ColoringScene/Layout/SwatchLayout.h"

#include "SharedUI/Layout/Widgets.h"

namespace UI::ColoringScene {

using namespace Platform;

namespace {

constexpr float SELECTION_WIDTH = 7;

/// A disc that takes the middle of its parent, and that fraction of its size.
Element Concentric(Node& parent, std::string_view name, float fraction, Color color) {
    // Anchors are fractions of the parent, so a fraction of 0.8 gives a half of 0.4 and anchors
    // from 0.1 to 0.9. The disc thus follows each change of the parent's size.
    const Vec2 half(fraction / 2);
    return Panel(parent, name).Anchors(0.5f - half, 0.5f + half).Fill(color).Round().TakeHits(false);
}

/// The color itself, with a fine edge that sets a pale one off from the paper.
Element Paint(Element shape, float cornerRadius = FULLY_ROUND) {
    // The edge is a node of its own, which leaves the shape's fill free for the color. Both get
    // the same radius, or the edge would part from the fill at the corners.
    Panel(shape, "Edge")
        .Fill(Theme::TextDark().WithAlpha(0.12f))
        .Rounded(cornerRadius)
        .Ring(Theme::HAIRLINE)
        .TakeHits(false);
    return shape.Rounded(cornerRadius);
}

// The mark starts disabled, so a new button looks unselected until its mark is enabled.
Handle<ImageBox> SelectionMark(Element shape, float width = SELECTION_WIDTH) {
    ImageBox& mark = shape.Fill(Theme::AccentDark()).Ring(width).TakeHits(false).Get<ImageBox>();
    mark.SetEnabled(false);
    return mark;
}

// The node that takes the clicks also holds the selector, so Owner() of the result is the whole
// cell. Callers rely on that to add icons.
template <class Selector>
Selector& AddSelector(Element cell) {
    Selector& selector = cell.Clickable().Add<Selector>();
    selector.button = cell;
    return selector;
}

} // namespace

ColorSelectorWithNumber& NumberedSwatch(Node& parent) {
    // Only a minimum width, which a finished color gives up; all that is in it shrinks along.
    const Element cell = Panel(parent, "Color").Height(SWATCH_SIZE).MinWidth(SWATCH_SIZE);
    auto& selector = AddSelector<ColorSelectorWithNumber>(cell);
    selector.shrinkableLayout = cell.Add<UI::Components::ShrinkableLayoutElement>();

    const Element face = Panel(cell, "Face").FitInParent(1);
    // The discs are fractions of Face and keep their proportions when it shrinks: in a face of
    // 160, this one takes 156.8 and the paint 128.
    selector.Delimiter = Concentric(face, "Delimiter", 0.98f, Theme::Surface());
    selector.Outline = SelectionMark(Panel(face, "Outline").Round());
    selector.ProgressOutline = SelectionMark(Panel(face, "Progress").Round());
    // The ring has to be enabled and given an amount above 0 before any of it shows.
    selector.ProgressOutline->SetFillMethod(FillMethod::Radial);
    selector.ProgressOutline->SetFillAmount(0);

    const Element paint = Paint(Concentric(face, "Paint", 0.8f, Color::White()));
    selector.ColorSprite = paint;
    selector.Number = Label(paint, "Number").FontSize(50).Bold().SingleLine();
    selector.Checkmark = Symbol(paint, "Checkmark", Icon::Check).Stretch().Anchors(Vec2(0.2f), Vec2(0.8f));
    selector.Checkmark->SetEnabled(false);
    return selector;
}

ColorSelector& PlainSwatch(Node& parent, float size) {
    constexpr float PAINT = 0.8f;

    const Element cell = Panel(parent, "Color").Size(size);
    auto& selector = AddSelector<ColorSelectorAnimated>(cell);
    // Size and ring are divided by the scale that selection brings, so that scaling restores them.
    // With a scale of 1.25, a mark of 0.8 of the cell and a ring of 5.6 would grow to the full
    // cell and to 7.
    selector.SelectionObject =
        SelectionMark(Concentric(cell, "Selection", 1 / ColorSelectorAnimated::selectedScale, {}),
                      SELECTION_WIDTH / ColorSelectorAnimated::selectedScale);
    selector.ColorSprite = Paint(Concentric(cell, "Paint", PAINT, Color::White()));
    return selector;
}

ColorSelector& AddColorSwatch(Node& parent) {
    ColorSelector& selector = PlainSwatch(parent, SMALL_SWATCH_SIZE);
    selector.Owner().SetName("AddColor");
    Symbol(selector.Owner(), "Plus", Icon::Add).Ink(Theme::Accent());
    return selector;
}

ColorSelector& GroupSwatch(Node& parent) {
    const Element cell = Panel(parent, "Group");
    auto& selector = AddSelector<ColorSelector>(cell);
    // The mark is 24 larger than the paint, 12 on each side, so its corner radius is 12 larger too
    // and the two outlines stay parallel around the corners.
    selector.SelectionObject =
        SelectionMark(Panel(cell, "Selection").Size(96).Rounded(Theme::SMALL_CORNER_RADIUS + 12), 6);
    selector.ColorSprite = Paint(Disc(cell, "Paint", 72, Color::White()), Theme::SMALL_CORNER_RADIUS);
    return selector;
}

ColorSelector& OwnGroupSwatch(Node& parent) {
    ColorSelector& selector = GroupSwatch(parent);
    Symbol(selector.Owner(), "Icon", Icon::Palette, 52).Ink(Theme::Accent());
    return selector;
}

HexColorSelector& HexSwatch(Node& parent) {
    // Unlike the other swatches, this one gets no child widgets here, just the widths of its
    // outline in both states.
    auto& selector = Panel(parent, "Hexagon").Add<HexColorSelector>();
    selector.OutlineNormal = 4;
    selector.OutlineSelected = 12;
    return selector;
}

StickerSelector& StickerSwatch(Node& parent, std::string_view name, float size) {
    const Element cell = Panel(parent, name).Size(size);
    auto& selector = AddSelector<StickerSelector>(cell);
    selector.SelectionObject = SelectionMark(Panel(cell, "Selection").Rounded(Theme::CORNER_RADIUS));
    selector.ColorSprite = Picture(cell, "Sticker").Stretch(16);
    return selector;
}

} // namespace UI::ColoringScene
