#pragma once

#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Popups/AbstractPopupController.h"

/// What all dialogs are made of. From top to bottom a card has a heading, a message and its buttons:
///
///     const auto [root, card] = ShadedDialog(parent, "Offline");
///     DialogHeading(card, Icon::WifiOff, "No connection");
///     DialogMessage(card, "Check your network.");
///     auto& window = root.Add<NoInternetPopup>();
///     window.retryButton = PrimaryButton(card, "Retry", "Try again");
///     window.CloseButton = DialogCloseButton(card, "CloseOffline");
namespace UI {

struct DialogParts {
    Element root; ///< A shade that fills the parent and takes all hits.
    Element card; ///< A DialogCard in it.
};

DialogParts ShadedDialog(Platform::Node& parent, std::string_view name);

/// An accented icon on a pale disc.
Element Emblem(Platform::Node& parent, Icon icon, float size = 1.6f * Theme::TOUCH_TARGET);
/// An emblem over a title; returns the title.
Element DialogHeading(Platform::Node& card, Icon icon, std::string_view title);
/// A quiet Text.
Element DialogMessage(Platform::Node& card, std::string_view text = {});
/// A cross in the card's upper right corner, which the back key presses too. Add it last, so that nothing covers it.
Element DialogCloseButton(Platform::Node& card, std::string_view name);

/// Adds the controller of one kind of window to a canvas, in which the window will be made.
template <std::derived_from<PopupOwner> Controller>
Controller& AddPopupController(Platform::Node& canvas, Platform::Template<AbstractPopupWindow> windowTemplate) {
    Controller& controller = canvas.Add<Controller>();
    controller.PopupTemplate = std::move(windowTemplate);
    controller.PopupContainer = canvas;
    return controller;
}

} // namespace UI
