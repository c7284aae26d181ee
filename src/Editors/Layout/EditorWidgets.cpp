/*
 * Builds the editors' basic controls by restyling the shared UI widgets with the sizes from the
 * header. The text helpers come first and the others build on them: a heading is a line with a
 * larger font, and tool buttons and drop-down options contain lines. Each function returns the
 * element it made, so callers go on chaining settings, and a later setting replaces an earlier
 * one.
 */
#include "Editors/Layout/EditorWidgets.h"

namespace Editors {

using namespace Platform;

namespace {

// Turns an element that already has its background into a button by adding an icon and a text side
// by side. The two public button functions differ only in the background and ink that they pass
// in.
Element AsToolButton(Element button, Icon icon, std::string_view text, Color ink) {
    button.AsRow(Theme::GAP / 2).Align(Alignment::Center).Padding(Theme::MARGIN, 0);
    ::UI::Symbol(button, "Icon", icon, HEADING_SIZE);
    Line(button, "Text", text).Bold();
    return button.Height(TOOL_HEIGHT).Rounded(Theme::SMALL_CORNER_RADIUS).Ink(ink).Clickable();
}

} // namespace

Element Heading(Node& parent, std::string_view name, std::string_view text) {
    return Line(parent, name, text).FontSize(HEADING_SIZE).Bold();
}

Element Line(Node& parent, std::string_view name, std::string_view text) {
    return ::UI::Label(parent, name, text).FontSize(TOOL_TEXT_SIZE).Align(Alignment::Left).SingleLine();
}

Element Note(Node& parent, std::string_view name, std::string_view text) {
    return ::UI::Caption(parent, name, text).FontSize(SMALL_TEXT_SIZE).Align(Alignment::Left);
}

Element ToolButton(Node& parent, std::string_view name, Icon icon, std::string_view text) {
    return AsToolButton(::UI::Card(parent, name), icon, text, Theme::TextDark());
}

Element MainToolButton(Node& parent, std::string_view name, Icon icon, std::string_view text) {
    return AsToolButton(Panel(parent, name).Fill(Theme::Accent()), icon, text, Theme::TextLight());
}

Element ToolCheckbox(Node& parent, std::string_view name, std::string_view text) {
    return ::UI::Checkbox(parent, name, text).Height(TOOL_HEIGHT).FontSize(TOOL_TEXT_SIZE);
}

Element ToolField(Node& parent, std::string_view name, std::string_view placeholder) {
    const Element field = ::UI::TextField(parent, name, placeholder).Height(TOOL_HEIGHT).FontSize(TOOL_TEXT_SIZE);
    // The placeholder is a separate text below the field's area, so it is given the font size on
    // its own.
    field.Child("Area").Child("Placeholder").FontSize(TOOL_TEXT_SIZE);
    return field;
}

Element ToolDropDown(Node& parent, std::string_view name) {
    const Element field = ::UI::DropDownField(parent, name).Height(TOOL_HEIGHT).FontSize(TOOL_TEXT_SIZE);
    // The list calls this for an option, so a change to the look of options belongs here and not
    // on the field.
    field.Get<DropDown>().optionTemplate = [](Node& list) -> Button& {
        const Element option = Panel(list, "Option").Height(TOOL_HEIGHT).Fill(Theme::Surface());
        Line(option, "Text").Inset(Theme::GAP / 2, 0);
        return option.Rounded(Theme::GAP / 2).Add<Button>();
    };
    return field;
}

WindowParts ToolWindow(Node& screen, std::string_view name, std::string_view title, Vec2 size) {
    // Callers add their window component to this root, so activating that component's owner shows
    // the backdrop and the card together.
    const Element root = Panel(screen, name).Hidden();
    ::UI::Backdrop(root);
    const Element card = Column(root, "Card", Theme::GAP).Size(size.x, size.y).Padding(Theme::DIALOG_PADDING);
    card.Fill(Theme::Paper()).Rounded(Theme::CORNER_RADIUS);
    const Element header = Row(card, "Header", Theme::GAP).Height(TOOL_HEIGHT);
    Heading(header, "Title", title).Grow();
    return {root, card, header};
}

} // namespace Editors
