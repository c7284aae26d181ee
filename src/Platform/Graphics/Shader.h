#pragma once

#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <span>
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

/// What a program samples.
enum class ProgramInput : std::uint8_t { Nothing, Texture, GlyphAtlas };

/// A uniform of a program that a material may set, with the value it has where the material has not. A float is the
/// x of its vector.
struct ShaderProperty {
    std::string_view name;
    Vec4 fallback{};
    bool isVector = false;
};

/// The code that colors a pixel, in GLSL ES 3.0. Shaders that share one can be drawn in one call, so a program is a
/// constant that lives as long as the process, and is known by its address.
///
/// The body sets `pixel`, premultiplied, from `color` (the vertex's times the material's, premultiplied too), `uv`,
/// `position` (in world units, or in canvas units in the overlay) and `phase`, which moves highlights: the time in the
/// overlay, the camera in the world. It may call `Image()` (the texture at `uv`), `Coverage(inside)` (the share of
/// the pixel where a smooth function is positive), `Wave(x)` (0 up to 1 and back over each whole number) and
/// `Shaded(color, amount)` (towards white for a positive amount, towards a deeper shade for a negative one), and
/// whatever its own `functions` define.
struct ShaderProgram {
    /// The platform's own: the tint, a texture, distance-field text, round particles, and the overlay's glyphs and
    /// images.
    static const ShaderProgram& Flat();
    static const ShaderProgram& Textured();
    static const ShaderProgram& Text();
    static const ShaderProgram& Particle();
    static const ShaderProgram& InterfaceGlyphs();
    static const ShaderProgram& InterfaceImage();

    std::string_view name; ///< For the driver's messages.
    std::string_view body;
    std::string_view functions;
    std::span<const ShaderProperty> properties;
    ProgramInput input = ProgramInput::Nothing;
    bool keepsOpacity = false;    ///< Opaque wherever its color is, so opaque triangles need no blending.
    bool smoothsItsEdges = false; ///< Needs no multisampling.
    bool followsTime = false;     ///< In the overlay it changes from frame to frame.
    bool addsTexture = false;     ///< Adds its texture rather than multiplying by it: a missing one reads as black.
};

/// A way of drawing, known by name. "Tint" is the renderer's own color, or else its material's. The platform knows
///
///     Unlit/SolidColor        the tint
///     Sprites/Default, Text/Default, Particles/Default    what those renderers start with
///     UI/Default              in the overlay, the vertex's color times the material's, times the texture
///
/// and the layers above register the looks that they own.
struct Shader {
    /// Null for an unknown name. Shaders are kept for as long as the process, so the pointer may be kept.
    static const Shader* Find(std::string_view name);
    /// "Unlit/SolidColor".
    static const Shader& Solid();
    /// Makes the shader known by its name, which must be a constant. Registering a name again changes that shader in
    /// place, so that registering is safe to repeat.
    static void Register(const Shader& shader);

    enum class Colors : std::uint8_t { Tint, Vertex, Both };

    std::string_view name;
    const ShaderProgram* program = &ShaderProgram::Flat();
    Colors colors = Colors::Tint;
    int queue = RenderQueue::GEOMETRY;
    std::string_view tag;
};

} // namespace Platform
