#pragma once

#include "ColoringScene/Layout/ColorDialogLayout.h"
#include "ColoringScene/Palettes/ComplexPaletteBuilder.h"
#include "ColoringScene/Palettes/ComplexStickerSelector.h"
#include "ColoringScene/Palettes/HexPagePaletteBuilder.h"
#include "ColoringScene/Palettes/PaletteBuilder.h"

namespace UI::ColoringScene {

// Each adds a cell of a fixed height to a column of a portrait screen.

/// One row that scrolls, with a number on each color.
PaletteBuilder& BuildNumberedPalette(Platform::Node& column);
/// The same without numbers.
PaletteBuilder& BuildFlatPalette(Platform::Node& column);
/// Its scene also needs BuildColorDialog().
ComplexPaletteBuilder& BuildGroupedPalette(Platform::Node& column);

// No scene of the game holds these two.

HexPagePaletteBuilder& BuildHexagonPalette(Platform::Node& column);
ComplexStickerSelector& BuildStickerPalette(Platform::Node& column);

} // namespace UI::ColoringScene
