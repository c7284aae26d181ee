#pragma once

#include <string_view>

namespace Effects {

/// Makes the picture's shaders known, by the names that palettes give:
///
///     Unlit/VertexColor       the tint times the mesh's vertex colors
///     Unlit/Highlight         the tint; tagged "Highlight", so that a capture can replace it
///     Unlit/Uncolored         the vertex colors alone, white if there are none
///     Unlit/StarshineColored  the tint with glitter; the main texture is a tile of sparkles
///     Unlit/MetalColored      the tint as polished metal
///     Unlit/SolidTexture      the main texture at the mesh's texture coordinates
///
/// Glitter and metal catch the light as the view moves. Safe to call again.
void RegisterPictureLooks();

/// The shader functions of glitter and metal, for a look that shows them elsewhere: `Flakes(point, light)`, round
/// flakes one to a unit that catch the light in turn, and `Sheen(across)`, broad reflections across polished metal.
std::string_view LightFunctions();

} // namespace Effects
