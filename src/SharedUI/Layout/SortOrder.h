#pragma once

/// The root canvases of the game, from back to front.
namespace UI::SortOrder {

enum : int {
    SCREEN = 0,
    COVERING_SCREEN = 100, ///< The completion screen.
    POPUP = 200,
    PRELOADER = 300,
    NO_CONNECTION = 400, ///< A preloader goes on blocking behind it.
    WELCOME = 500,
    TOAST = 600,
    CREATIVE = 700,
    PARENTAL_GATE = 800,
    DEVICE = 900, ///< What a phone lays over an app: the ads library's views, the consent form, native toasts.
};

} // namespace UI::SortOrder
