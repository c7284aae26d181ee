/*
 * Holds two animated shader programs, glitter and polished metal, as snippets that share one block
 * of functions, and enters them in the shader registry beside four looks that reuse the platform's
 * flat and textured programs. The snippets call helpers such as Shaded and Wave that are not
 * defined here, so they work only inside the source that the platform wraps around them. The
 * registry gets the programs by address, which is why they are constants that last as long as the
 * process.
 */
#include "Coloring/Effects/PictureLooks.h"

#include "Platform/Graphics/Shader.h"

namespace Effects {

using namespace Platform;

namespace {

// Noise converts to ivec2 first because GLSL leaves a negative float undefined as an unsigned
// number. In Flakes the centre lies between 0.36 and 0.64 of a cell and the radius is 0.36, so a
// flake reaches from 0 to 1 at the most and is never cut at the cell's edge.
constexpr std::string_view LIGHT_FUNCTIONS = R"(
// Three unrelated fractions for each cell of a grid.
vec3 Noise(vec2 cell) {
    uvec2 whole = uvec2(ivec2(cell));
    uint bits = whole.x * 0x9e3779b1u ^ whole.y * 0x7f4a7c2bu;
    bits = (bits ^ bits >> 15) * 0x2f6b49d3u;
    return vec3(uvec3(bits >> 24, bits >> 16, bits >> 8) & 255u) / 255.0;
}

// They fade out before they get smaller than a pixel.
float Flakes(vec2 point, float light) {
    point = mat2(0.8, 0.6, -0.6, 0.8) * point;
    float pixelSize = length(dFdx(point));
    vec3 noise = Noise(floor(point));
    float inside = 0.36 - distance(fract(point), 0.36 + 0.28 * noise.xy);
    float glint = Wave(noise.z + light);
    return clamp(inside / pixelSize + 0.5, 0.0, 1.0) * clamp(2.0 - 2.0 * pixelSize, 0.0, 1.0) *
           (0.95 * glint * glint * glint - 0.3);
}

// Each with a bright core and a narrow echo.
float Sheen(float across) {
    float band = Wave(across);
    return 0.75 * band - 0.5 + 0.35 * pow(band, 12.0) + 0.2 * Wave(across * 3.0 + 0.3) * band;
}
)";

// At position 0, 4, 8, 12 and 16 the mirrored coordinate is 1, 0.5, 0, 0.5 and 1, so the tile
// repeats every 16 units without a seam.
const ShaderProgram STARSHINE{
    .name = "Starshine",
    .body = R"(
        // Mirrored, so that the tile joins up whatever its wrap mode.
        vec4 tile = texture(image, abs(fract(position / 16.0) * 2.0 - 1.0), -0.5);
        float twinkle = 0.55 + 0.6 * Wave(dot(position, vec2(0.31, 0.17)) + phase);
        float glow = 0.2 * Wave(dot(position, vec2(0.07, 0.09)) - phase * 0.5) - 0.12;
        pixel = Shaded(Shaded(color, glow + Flakes(position * 7.0, phase)), tile.g * twinkle);
    )",
    .functions = LIGHT_FUNCTIONS,
    .input = ProgramInput::Texture,
    .keepsOpacity = true,
    .addsTexture = true,
};

const ShaderProgram METAL{
    .name = "Metal",
    .body = "pixel = Shaded(color, Sheen(dot(position, vec2(0.11, 0.14)) + phase * 0.4));",
    .functions = LIGHT_FUNCTIONS,
    .keepsOpacity = true,
};

} // namespace

void RegisterPictureLooks() {
    using Colors = Shader::Colors;
    Shader::Register({"Unlit/VertexColor", &ShaderProgram::Flat(), Colors::Both});
    Shader::Register({"Unlit/Highlight", &ShaderProgram::Flat(), Colors::Tint, RenderQueue::GEOMETRY, "Highlight"});
    Shader::Register({"Unlit/Uncolored", &ShaderProgram::Flat(), Colors::Vertex});
    Shader::Register({"Unlit/StarshineColored", &STARSHINE});
    Shader::Register({"Unlit/MetalColored", &METAL});
    Shader::Register({"Unlit/SolidTexture", &ShaderProgram::Textured(), Colors::Vertex});
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view LightFunctions() {
    return LIGHT_FUNCTIONS;
}

} // namespace Effects
