#pragma once

#include "SharedUI/Layout/Widgets.h"

/// The game's widgets at the sizes that suit a mouse.
namespace Editors {

namespace Theme = ::UI::Theme;
using Platform::Element;

inline constexpr float TOOL_HEIGHT = 80;
inline constexpr float TOOL_TEXT_SIZE = 32;
inline constexpr float HEADING_SIZE = 42;
inline constexpr float SMALL_TEXT_SIZE = 28;
inline constexpr Platform::Color32 ERROR_INK = Platform::Color32::Rgb(0xc62828);

/// Texts on one line, from the left.
Element Heading(Platform::Node& parent, std::string_view name, std::string_view text = {});
Element Line(Platform::Node& parent, std::string_view name, std::string_view text = {});
/// Small, pale and wrapping.
Element Note(Platform::Node& parent, std::string_view name, std::string_view text = {});

Element ToolButton(Platform::Node& parent, std::string_view name, Platform::Icon icon, std::string_view text);
Element MainToolButton(Platform::Node& parent, std::string_view name, Platform::Icon icon, std::string_view text);
Element ToolCheckbox(Platform::Node& parent, std::string_view name, std::string_view text);
Element ToolField(Platform::Node& parent, std::string_view name, std::string_view placeholder = {});
/// Its list shows the options at the size of the field's own text.
Element ToolDropDown(Platform::Node& parent, std::string_view name);

struct WindowParts {
    Element root; ///< Hidden.
    Element card; ///< A column.
    Element header;
};

/// A modal window in the middle of the screen, with its title at the start of the header.
WindowParts ToolWindow(Platform::Node& screen, std::string_view name, std::string_view title, Platform::Vec2 size);

} // namespace Editors
