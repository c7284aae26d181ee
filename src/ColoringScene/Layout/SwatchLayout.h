#pragma once

#include "ColoringScene/Selectors/ColorSelectorWithNumber.h"
#include "ColoringScene/Selectors/HexColorSelector.h"
#include "ColoringScene/Selectors/StickerSelector.h"

namespace UI::ColoringScene {

// The templates of the palettes' buttons.

inline constexpr float SWATCH_SIZE = 160;
inline constexpr float SMALL_SWATCH_SIZE = 144;

ColorSelectorWithNumber& NumberedSwatch(Platform::Node& parent);
ColorSelector& PlainSwatch(Platform::Node& parent, float size);
/// In place of a color, a plus.
ColorSelector& AddColorSwatch(Platform::Node& parent);
/// For a grid, which gives it its size.
ColorSelector& GroupSwatch(Platform::Node& parent);
ColorSelector& OwnGroupSwatch(Platform::Node& parent);
HexColorSelector& HexSwatch(Platform::Node& parent);
StickerSelector& StickerSwatch(Platform::Node& parent, std::string_view name, float size);

} // namespace UI::ColoringScene
