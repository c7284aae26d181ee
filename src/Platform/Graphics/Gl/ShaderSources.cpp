#include "Platform/Graphics/Gl/ShaderSources.h"

#include "Platform/Graphics/DistanceField.h"

#include <fmt/format.h>

namespace Platform {

namespace {

// Colors are premultiplied from the vertex shader on, as textures are.

constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec4 toClip; // Scale, then offset.
uniform vec4 materialColor;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 position;
out vec2 uv;
out vec4 color;

void main() {
    position = vertexPosition;
    uv = vertexUv;
    color = vertexColor * materialColor;
    color.rgb *= color.a;
    gl_Position = vec4(vertexPosition * toClip.xy + toClip.zw, 0, 1);
}
)";

constexpr const char* FRAGMENT_LIBRARY = R"(
uniform sampler2D image;
uniform float phase; // What moves highlights: the time in the interface, the camera in the world.
uniform float _Scale, _Speed, _Width, _Hue;
uniform vec4 _Rect;
in vec2 position;
in vec2 uv;
in vec4 color;
out vec4 pixel;

const float TURN = 6.2831853;

// The bias keeps line art crisp where it is drawn small.
vec4 Image() {
    return texture(image, uv, -0.6);
}

// The share of a pixel that lies where a smooth function is positive.
float Coverage(float inside) {
    return clamp(inside / length(vec2(dFdx(inside), dFdy(inside))) + 0.5, 0.0, 1.0);
}

// From 0 up to 1 and back over each whole number; cheaper than a sine.
float Wave(float x) {
    return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0));
}

// Three unrelated fractions for each cell of a grid.
vec3 Noise(vec2 cell) {
    uvec2 whole = uvec2(ivec2(cell));
    uint bits = whole.x * 0x9e3779b1u ^ whole.y * 0x7f4a7c2bu;
    bits = (bits ^ bits >> 15) * 0x2f6b49d3u;
    return vec3(uvec3(bits >> 24, bits >> 16, bits >> 8) & 255u) / 255.0;
}

// Towards white for a positive amount; for a negative one, towards a deeper shade of itself.
vec4 Shaded(vec4 base, float amount) {
    vec3 target = amount > 0.0 ? base.aaa : base.rgb * (0.2 + 0.4 * base.rgb);
    return vec4(mix(base.rgb, target, min(abs(amount), 1.0)), base.a);
}

// Round flakes, one to a unit, that catch the light in turn. They fade out before they get smaller than a pixel.
float Flakes(vec2 point, float light) {
    point = mat2(0.8, 0.6, -0.6, 0.8) * point;
    float pixelSize = length(dFdx(point));
    vec3 noise = Noise(floor(point));
    float inside = 0.36 - distance(fract(point), 0.36 + 0.28 * noise.xy);
    float glint = Wave(noise.z + light);
    return clamp(inside / pixelSize + 0.5, 0.0, 1.0) * clamp(2.0 - 2.0 * pixelSize, 0.0, 1.0) *
           (0.95 * glint * glint * glint - 0.3);
}

// A four-pointed star in the square from -1 to 1.
float Star(vec2 point) {
    vec2 root = sqrt(abs(point));
    return 1.0 - smoothstep(0.7, 1.0, root.x + root.y);
}

// Broad reflections that lie across the metal, each with a bright core and a narrow echo.
float Sheen(float across) {
    float band = Wave(across);
    return 0.75 * band - 0.5 + 0.35 * pow(band, 12.0) + 0.2 * Wave(across * 3.0 + 0.3) * band;
}

vec3 PureHue(float hue) {
    return clamp(abs(fract(hue + vec3(3, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
}
)";

const char* FragmentBody(ShaderProgram program) {
    switch (program) {
    case ShaderProgram::Flat: return "pixel = color;";
    case ShaderProgram::Starshine:
        return R"(
            // Mirrored, so that the tile joins up whatever its wrap mode.
            vec4 tile = texture(image, abs(fract(position / 16.0) * 2.0 - 1.0), -0.5);
            float twinkle = 0.55 + 0.6 * Wave(dot(position, vec2(0.31, 0.17)) + phase);
            float glow = 0.2 * Wave(dot(position, vec2(0.07, 0.09)) - phase * 0.5) - 0.12;
            pixel = Shaded(Shaded(color, glow + Flakes(position * 7.0, phase)), tile.g * twinkle);
        )";
    case ShaderProgram::Metal: return "pixel = Shaded(color, Sheen(dot(position, vec2(0.11, 0.14)) + phase * 0.4));";
    case ShaderProgram::Textured:
    case ShaderProgram::InterfaceImage: return "pixel = color * Image();";
    case ShaderProgram::Text:
        return R"(
            float texelsPerPixel = length(dFdx(uv)) * float(textureSize(image, 0).x);
            float sharpness = max(2.0 * FIELD_REACH / texelsPerPixel, 1.0);
            pixel = color * clamp((texture(image, uv).r - 0.5) * sharpness + 0.5, 0.0, 1.0);
        )";
    case ShaderProgram::Particle: return "pixel = color * Coverage(0.9 - length(uv));";
    case ShaderProgram::InterfaceGlyphs: return "pixel = color * texture(image, uv).r;";
    case ShaderProgram::InterfaceStarshine:
        return R"(
            float stars = Star((uv - vec2(0.3, 0.7)) * 5.0) + Star((uv - vec2(0.74, 0.36)) * 7.0) +
                          Star((uv - vec2(0.38, 0.2)) * 11.0);
            pixel = Shaded(Shaded(color * Image(), Flakes(uv * 16.0, 0.0)), stars);
        )";
    case ShaderProgram::InterfaceMetal:
        return "pixel = Shaded(color * Image(), Sheen(dot(uv, vec2(-0.6, 0.75)) - 0.3));";
    case ShaderProgram::InterfaceFlow:
        return R"(
            float band = Wave((uv.x + 0.35 * uv.y) * _Scale - phase * _Speed * 0.25);
            pixel = Shaded(color * Image(), 0.45 * band * band * band);
        )";
    case ShaderProgram::HueRing:
        return R"(
            vec2 point = (uv - _Rect.xy) / _Rect.zw * 2.0 - 1.0;
            float radius = length(point);
            float band = Coverage(1.0 - 0.5 * fwidth(radius) - radius) * Coverage(radius - _Width);
            pixel = color * vec4(PureHue(atan(point.x, -point.y) / TURN), 1) * band;
        )";
    case ShaderProgram::HueTriangle:
        return R"(
            float hue = (uv.y - 0.25) / 0.75;
            float white = (1.0 - hue) / 2.0 - (uv.x - 0.5) / 0.8660254;
            // The nearest edge, so that the triangle's sides are as smooth as the ring's.
            vec2 side = vec2(abs(uv.x - 0.5), uv.y - 0.25);
            float inside = min(side.y, dot(side - vec2(0.4330127, 0), vec2(-0.8660254, -0.5)));
            pixel = color * vec4(clamp(PureHue(_Hue) * hue + white, 0.0, 1.0), 1) * Coverage(inside);
        )";
    }
    return "";
}

} // namespace

ProgramInput InputOf(ShaderProgram program) {
    switch (program) {
    case ShaderProgram::Flat:
    case ShaderProgram::Metal:
    case ShaderProgram::Particle:
    case ShaderProgram::HueRing:
    case ShaderProgram::HueTriangle: return ProgramInput::Nothing;
    case ShaderProgram::Text:
    case ShaderProgram::InterfaceGlyphs: return ProgramInput::GlyphAtlas;
    default: return ProgramInput::Texture;
    }
}

std::string VertexShaderSource() {
    return VERTEX_SHADER;
}

std::string FragmentShaderSource(ShaderProgram program) {
    return fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       "const float FIELD_REACH = {}.0;\n{}\nvoid main() {{\n{}\n}}\n",
                       DISTANCE_FIELD_REACH, FRAGMENT_LIBRARY, FragmentBody(program));
}

} // namespace Platform
