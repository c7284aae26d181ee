#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// Cameras draw the lower queues first. Within one queue the order is not defined.
namespace RenderQueue {
inline constexpr int BACKGROUND = 1000; ///< Sprites.
inline constexpr int GEOMETRY = 2000;   ///< Meshes.
inline constexpr int OUTLINE = 2500;
inline constexpr int TEXT = 3000;
inline constexpr int EFFECTS = 4000; ///< Particles.
} // namespace RenderQueue

/// The code that colors a pixel. Shaders that share one can be drawn in one call.
enum class ShaderProgram : std::uint8_t {
    Flat,
    Starshine,
    Metal,
    Textured,
    Text,
    Particle,
    InterfaceGlyphs,
    InterfaceImage,
    InterfaceStarshine,
    InterfaceMetal,
    InterfaceFlow,
    HueRing,
    HueTriangle,
};

/// A way of drawing, known by name. "Tint" is the renderer's own color, or else its material's.
///
///     Unlit/SolidColor        the tint
///     Unlit/VertexColor       the tint times the mesh's vertex colors
///     Unlit/Highlight         the tint; tagged "Highlight", so that a capture can replace it
///     Unlit/Uncolored         the vertex colors alone, white if there are none
///     Unlit/StarshineColored  the tint with glitter; the main texture is a tile of sparkles
///     Unlit/MetalColored      the tint as polished metal
///     Unlit/SolidTexture      the main texture at the mesh's texture coordinates
///     Sprites/Default, Text/Default, Particles/Default    what those renderers start with
///
/// In the overlay, where the color is the vertex's times the material's, and uv runs from 0 to 1 over the graphic:
///
///     UI/Default, UI/Starshine, UI/Metal
///     UI/Flow         moving bands of light: "_Scale" (1), "_Speed" (2)
///     UI/HueRing      hue 0 at the bottom, rising counter-clockwise: "_Width" (inner / outer radius, 0.8), "_Rect"
///     UI/HueTriangle  inscribed in the uv square's circle; the hue on top, white left, black right: "_Hue"
struct Shader {
    /// Null for an unknown name. Shaders are constants, so the pointer may be kept.
    static const Shader* Find(std::string_view name);
    /// "Unlit/SolidColor".
    static const Shader& Solid();

    enum class Colors : std::uint8_t { Tint, Vertex, Both };

    std::string_view name;
    ShaderProgram program = ShaderProgram::Flat;
    Colors colors = Colors::Tint;
    int queue = RenderQueue::GEOMETRY;
    std::string_view tag;
};

} // namespace Platform
