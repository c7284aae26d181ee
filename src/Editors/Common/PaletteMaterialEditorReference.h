/*
 * Lists the fixed set of styles for palette entries, each tying a shader to a preview material and
 * a color for the UI.
 */
#pragma once

#include "Platform/Runtime/Color.h"

#include <array>
#include <string_view>

namespace Editors {

/// A style in which a palette entry can be drawn.
struct PaletteMaterialEditorReference {
    std::string_view Name;
    std::string_view MainShaderName;
    std::string_view PreviewMaterialName;
    Platform::Color UiColor;
};

inline constexpr std::string_view SHADER_SOLIDTEXTURE_NAME = "Unlit/SolidTexture";

// Tell the rows apart by MainShaderName, which differs in each. PreviewMaterialName does not
// identify a style, because three of the four rows share "Materials/UISolidColor".
inline constexpr std::array<PaletteMaterialEditorReference, 4> AVAILABLE_MATERIALS{{
    {"Без никто", "Unlit/SolidColor", "Materials/UISolidColor", {0.72f, 0.72f, 0.72f}},
    {"Сверкаль", "Unlit/StarshineColored", "Materials/UIStarshine", {1, 0.64f, 0.34f}},
    {"Перливалися", "Unlit/MetalColored", "Materials/UISolidColor", {0.25f, 0.45f, 0.93f}},
    {"Текстурко", SHADER_SOLIDTEXTURE_NAME, "Materials/UISolidColor", {0.11f, 0.56f, 0.09f}},
}};

} // namespace Editors
