/*
 * Supplies the shade, card, heading, message and close button that the dialogs are put together
 * from. The pieces only add nodes: the caller adds its own window component and stores the
 * returned buttons in it.
 */
#include "SharedUI/Layout/DialogFrame.h"

#include "SharedUI/Components/BackKeyPress.h"

namespace UI {

using namespace Platform;

DialogParts ShadedDialog(Node& parent, std::string_view name) {
    const Element root = Backdrop(parent, name);
    return {root, DialogCard(root, "Card")};
}

Element Emblem(Node& parent, Icon icon, float size) {
    const Element disc = Disc(parent, "Emblem", size, Theme::AccentPale());
    Symbol(disc, "Icon", icon, 0.56f * size).Ink(Theme::Accent());
    return disc;
}

Element DialogHeading(Node& card, Icon icon, std::string_view title) {
    Emblem(card, icon);
    return Title(card, "Title", title);
}

Element DialogMessage(Node& card, std::string_view text) {
    return Label(card, "Message", text).Ink(Theme::TextMedium());
}

Element DialogCloseButton(Node& card, std::string_view name) {
    // The card lays out its children, so the cross must leave that layout before it can be pinned
    // to the corner.
    return FlatIconButton(card, name, Icon::Close)
        .Ink(Theme::TextMedium())
        .IgnoreLayout()
        .Pin(Alignment::TopRight, Theme::GAP, Theme::GAP)
        .With<Components::BackKeyPress>();
}

} // namespace UI
