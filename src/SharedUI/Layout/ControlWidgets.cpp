// The buttons and other controls of Widgets.h.

#include "SharedUI/Layout/Widgets.h"

namespace UI {

using namespace Platform;

namespace {

// The knob is 76 - 2 * 8 = 60 across, so its left edge stands at 8 when off and at 132 - 8 - 60 =
// 64 when on.
constexpr float SWITCH_WIDTH = 132;
constexpr float SWITCH_HEIGHT = 76;
constexpr float KNOB_MARGIN = 8;
constexpr float TICK_BOX_SIZE = 60;
constexpr float CARET_WIDTH = 4;

/// For a control with no background to darken.
Element FadeWhenPressed(Element control) {
    // Works on the Control that the node already has, so Clickable() must come first, as in both
    // callers. The tints are white and lower only the alpha, so the color of the control keeps its
    // hue.
    control.Get<Control>().SetTints({.hovered = {1, 1, 1, 0.85f}, .pressed = {1, 1, 1, 0.5f}});
    return control;
}

// Not clickable by itself, so that the caller picks the node that takes the tap: the disc in
// IconButton, the whole column in CaptionedIconButton.
Element IconDisc(Node& parent, std::string_view name, Icon icon) {
    const Element disc = Card(parent, name).Size(Theme::TOUCH_TARGET).Round();
    Symbol(disc, "Icon", icon);
    return disc;
}

// The caller brings the background; this adds the content, the height and the click. The icon is
// made before the text, which puts it first in the row. With an empty optional the text stands
// alone in the center.
Element PillButton(Element pill, std::optional<Icon> icon, std::string_view text) {
    pill.AsRow(Theme::GAP / 2).Align(Alignment::Center).Padding(Theme::BUTTON_HEIGHT / 3, 0);
    if (icon)
        Symbol(pill, "Icon", *icon);
    Label(pill, "Text", text).FontSize(Theme::BUTTON_TEXT_SIZE).Bold().SingleLine();
    return pill.Height(Theme::BUTTON_HEIGHT).Round().Clickable();
}

Element AccentPill(Node& parent, std::string_view name, std::optional<Icon> icon, std::string_view text) {
    return PillButton(Panel(parent, name).Fill(Theme::Accent()), icon, text).Ink(Theme::TextLight());
}

// A complete picture of the track in one state, with its own color and knob. A switch has two of
// them for its Toggle, instead of one knob that moves.
Element SwitchState(Node& track, std::string_view name, Color color, Alignment knobSide) {
    const Element state = Panel(track, name).Fill(color).Round();
    Disc(state, "Knob", SWITCH_HEIGHT - 2 * KNOB_MARGIN, Theme::Surface()).Pin(knobSide, KNOB_MARGIN);
    return state;
}

// The Toggle and the hits go on the control, not on the track, so that a tap beside the track
// counts too: in a SwitchRow that is the whole line with its label.
void AddSwitchTrack(Element control) {
    const Element track = Panel(control, "Track").Size(SWITCH_WIDTH, SWITCH_HEIGHT);
    const Element on = SwitchState(track, "On", Theme::Accent(), Alignment::Right);
    const Element off = SwitchState(track, "Off", Lerp(Theme::Line(), Theme::TextMedium(), 0.2f), Alignment::Left);
    control.TakeHits().Add<Toggle>().SetStateNodes(on, off);
}

Element FieldCard(Node& parent, std::string_view name) {
    return Card(parent, name).Rounded(Theme::SMALL_CORNER_RADIUS);
}

ScrollView& DropDownList(Node& parent) {
    const auto list = ScrollPanel(parent, "List", Axis::Vertical);
    list.root.Fill(Theme::Surface()).Rounded(Theme::SMALL_CORNER_RADIUS).Border(Theme::HAIRLINE, Theme::Accent());
    // Half a gap, 12 units, keeps the options off the border and the rounded corners.
    list.viewport.Stretch(Theme::GAP / 2);
    list.content.AsColumn();
    list.view.movement = ScrollMovement::Clamped;
    return list.view;
}

Button& DropDownOption(Node& parent) {
    const Element option = Panel(parent, "Option").Height(Theme::FIELD_HEIGHT).Fill(Theme::Surface());
    Label(option, "Text").Inset(Theme::GAP / 2, 0).Align(Alignment::Left).SingleLine();
    return option.Rounded(Theme::GAP / 2).Add<Button>();
}

} // namespace

Element IconButton(Node& parent, std::string_view name, Icon icon) {
    return IconDisc(parent, name, icon).Clickable();
}

Element FlatIconButton(Node& parent, std::string_view name, Icon icon) {
    const Element button = Panel(parent, name).Size(Theme::TOUCH_TARGET).Clickable();
    Symbol(button, "Icon", icon);
    return FadeWhenPressed(button);
}

Element CaptionedIconButton(Node& parent, std::string_view name, Icon icon, std::string_view caption) {
    const Element button = Column(parent, name, Theme::GAP / 2).Width(1.75f * Theme::TOUCH_TARGET).FitHeight();
    IconDisc(button, "Disc", icon);
    Caption(button, "Text", caption).Bold().SingleLine();
    return button.Clickable();
}

Element PrimaryButton(Node& parent, std::string_view name, std::string_view text) {
    return AccentPill(parent, name, {}, text);
}

Element PrimaryButton(Node& parent, std::string_view name, Icon icon, std::string_view text) {
    return AccentPill(parent, name, icon, text);
}

Element SecondaryButton(Node& parent, std::string_view name, std::string_view text) {
    return PillButton(Card(parent, name), {}, text);
}

Element SecondaryButton(Node& parent, std::string_view name, Icon icon, std::string_view text) {
    return PillButton(Card(parent, name), icon, text);
}

Element TextButton(Node& parent, std::string_view name, std::string_view text) {
    const Element button = Row(parent, name).Align(Alignment::Center).Padding(Theme::GAP, 0);
    Label(button, "Text", text).Bold().SingleLine().Ink(Theme::AccentDark());
    return FadeWhenPressed(button.Height(Theme::TOUCH_TARGET).Clickable());
}

Element Switch(Node& parent, std::string_view name) {
    // The control is 120 tall and the track only 76, so the 44 units left over above and below the
    // track take taps as well.
    const Element control = Panel(parent, name).Size(SWITCH_WIDTH, Theme::TOUCH_TARGET);
    AddSwitchTrack(control);
    return control;
}

Element SwitchRow(Node& parent, std::string_view name, std::string_view text) {
    const Element row = Row(parent, name, Theme::GAP).Height(Theme::TOUCH_TARGET);
    // The growing label uses up the spare width, which pushes the track to the far end of the
    // line.
    Label(row, "Text", text).Align(Alignment::Left).Grow();
    AddSwitchTrack(row);
    return row;
}

Element Checkbox(Node& parent, std::string_view name, std::string_view text) {
    constexpr float RADIUS = TICK_BOX_SIZE / 4;
    // The row has no fill of its own; TakeHits() makes it a target, so that the text and the gap
    // beside the box toggle it too.
    const Element row = Row(parent, name, Theme::GAP).Height(Theme::TOUCH_TARGET).TakeHits();
    const Element box = Panel(row, "Box").Size(TICK_BOX_SIZE);
    const Element off = Card(box, "Off").Rounded(RADIUS).Border(1.5f * Theme::HAIRLINE, Theme::TextMedium());
    const Element on = Panel(box, "On").Fill(Theme::Accent()).Rounded(RADIUS);
    Symbol(on, "Tick", Icon::Check, 0.8f * TICK_BOX_SIZE).Ink(Theme::TextLight());
    Label(row, "Text", text).Align(Alignment::Left);
    row.Add<Toggle>().SetStateNodes(on, off);
    return row;
}

Element DropDownField(Node& parent, std::string_view name) {
    const Element field = FieldCard(parent, name).Height(Theme::FIELD_HEIGHT);
    DropDown& dropDown = field.AsRow().Padding({.left = Theme::GAP, .right = Theme::GAP / 2}).Add<DropDown>();
    dropDown.caption = Label(field, "Text").Align(Alignment::Left).SingleLine().Grow();
    Symbol(field, "Arrow", Icon::ArrowDropDown);
    // The functions themselves are handed over: neither a list nor an option is made here.
    dropDown.listTemplate = DropDownList;
    dropDown.optionTemplate = DropDownOption;
    return field;
}

Element TextField(Node& parent, std::string_view name, std::string_view placeholder) {
    const Element field = FieldCard(parent, name).Height(Theme::FIELD_HEIGHT);
    // The area clips, so that a text longer than the field is cut off at the padding and does not
    // run over the edge of the card.
    const Element area = Panel(field, "Area").Inset(Theme::GAP, 0).Clip();
    const Element line = Label(area, "Text").Align(Alignment::Left).SingleLine();
    // A child of the line, so that the caret moves along when the line is shifted.
    const Element caret = Panel(line, "Caret").Size(CARET_WIDTH, 1.2f * Theme::BODY_SIZE).Fill(Theme::Accent());
    // Only the image is switched off, while the node stays, so a new field starts without a
    // visible caret.
    caret.Get<ImageBox>().SetEnabled(false);

    TextInput& input = field.Add<TextInput>();
    input.label = line;
    input.caret = caret;
    input.placeholder =
        Label(area, "Placeholder", placeholder).Align(Alignment::Left).SingleLine().Ink(Theme::TextMedium());
    return field;
}

} // namespace UI
