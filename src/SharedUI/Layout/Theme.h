#pragma once

#include "Platform/Runtime/Color.h"

/// The measures and colors of every screen, in the units of a canvas that is 1080 wide.
namespace UI::Theme {

inline constexpr float SCREEN_WIDTH = 1080;
inline constexpr float MIN_SCREEN_HEIGHT = 1440; ///< A wider window centres a screen of this shape.
/// The least room that an editor has.
inline constexpr float EDITOR_WIDTH = 2880;
inline constexpr float EDITOR_HEIGHT = 1800;

inline constexpr float MARGIN = 32;
inline constexpr float GAP = 24;
inline constexpr float CORNER_RADIUS = 36;
inline constexpr float SMALL_CORNER_RADIUS = 20;
inline constexpr float HAIRLINE = 3;
inline constexpr float BAR_HEIGHT = 150;
inline constexpr float TOUCH_TARGET = 120;
inline constexpr float BUTTON_HEIGHT = 136;
inline constexpr float FIELD_HEIGHT = 96;
inline constexpr float ICON_SIZE = 64;
inline constexpr float BADGE_HEIGHT = 60;
inline constexpr float METER_HEIGHT = 32;
inline constexpr float DIALOG_WIDTH = 888;
inline constexpr float DIALOG_PADDING = 56;
inline constexpr float DIALOG_CORNER_RADIUS = 56;

inline constexpr float HEADLINE_SIZE = 84;
inline constexpr float TITLE_SIZE = 60;
inline constexpr float BUTTON_TEXT_SIZE = 46;
inline constexpr float BODY_SIZE = 42;
inline constexpr float CAPTION_SIZE = 32;

// The six roles of the skin.
Platform::Color Paper();
Platform::Color TextDark();
Platform::Color TextMedium();
Platform::Color TextLight();
Platform::Color Accent();
Platform::Color AccentDark();

// Mixed from them.
Platform::Color Surface();    ///< Cards and round buttons.
Platform::Color Line();       ///< Their edges, dividers and empty tracks.
Platform::Color AccentPale(); ///< Behind accented text.
Platform::Color Shade();      ///< Translucent, behind a popup.

} // namespace UI::Theme
