/*
 * Holds the built-in shader programs and puts together the GLSL for any program. All programs
 * share one vertex shader, while FragmentShaderSource wraps each program's body in a main function
 * behind common declarations and helpers. The flags beside a body tell the drawing code how to
 * batch and resolve what it draws, so they have to agree with what the body does.
 */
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
uniform float phase;
in vec2 position;
in vec2 uv;
in vec4 color;
out vec4 pixel;

// The bias keeps line art crisp where it is drawn small.
vec4 Image() {
    return texture(image, uv, -0.6);
}

float Coverage(float inside) {
    return clamp(inside / length(vec2(dFdx(inside), dFdy(inside))) + 0.5, 0.0, 1.0);
}

// Cheaper than a sine.
float Wave(float x) {
    return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0));
}

vec4 Shaded(vec4 base, float amount) {
    vec3 target = amount > 0.0 ? base.aaa : base.rgb * (0.2 + 0.4 * base.rgb);
    return vec4(mix(base.rgb, target, min(abs(amount), 1.0)), base.a);
}
)";

// The pixel is the vertex color itself, so opaque vertices give opaque pixels and RetainedView
// need not blend them.
const ShaderProgram FLAT{.name = "Flat", .body = "pixel = color;", .keepsOpacity = true};
const ShaderProgram TEXTURED{.name = "Textured", .body = "pixel = color * Image();", .input = ProgramInput::Texture};
// A sample of 0.5 is the glyph's edge. If the reach were 4 and the text drawn at 2 texels per
// pixel, sharpness would be 4 and a sample of 0.6 would give 0.9. The lower bound of 1 keeps some
// contrast in very small text.
const ShaderProgram TEXT{
    .name = "Text",
    .body = R"(
        float texelsPerPixel = length(dFdx(uv)) * float(textureSize(image, 0).x);
        float sharpness = max(2.0 * FIELD_REACH / texelsPerPixel, 1.0);
        pixel = color * clamp((texture(image, uv).r - 0.5) * sharpness + 0.5, 0.0, 1.0);
    )",
    .input = ProgramInput::GlyphAtlas,
    .smoothsItsEdges = true,
};
// A disc around uv (0, 0): coverage is one half at a radius of 0.9 and reaches zero half a pixel
// further out.
const ShaderProgram PARTICLE{
    .name = "Particle", .body = "pixel = color * Coverage(0.9 - length(uv));", .smoothsItsEdges = true};
// Takes the sample as coverage directly, where Text treats it as a distance.
const ShaderProgram INTERFACE_GLYPHS{
    .name = "InterfaceGlyphs", .body = "pixel = color * texture(image, uv).r;", .input = ProgramInput::GlyphAtlas};
const ShaderProgram INTERFACE_IMAGE{
    .name = "InterfaceImage", .body = "pixel = color * Image();", .input = ProgramInput::Texture};

} // namespace

// RetainedView compares programs by address, so these accessors must return the same object each
// time.
const ShaderProgram& ShaderProgram::Flat() {
    return FLAT;
}

const ShaderProgram& ShaderProgram::Textured() {
    return TEXTURED;
}

const ShaderProgram& ShaderProgram::Text() {
    return TEXT;
}

const ShaderProgram& ShaderProgram::Particle() {
    return PARTICLE;
}

const ShaderProgram& ShaderProgram::InterfaceGlyphs() {
    return INTERFACE_GLYPHS;
}

const ShaderProgram& ShaderProgram::InterfaceImage() {
    return INTERFACE_IMAGE;
}

std::string VertexShaderSource() {
    return VERTEX_SHADER;
}

std::string FragmentShaderSource(const ShaderProgram& program) {
    std::string properties;
    for (const ShaderProperty& property : program.properties)
        properties += fmt::format("uniform {} {};\n", property.isVector ? "vec4" : "float", property.name);
    // The version line has to come first, and properties and helpers precede the functions and
    // body that use them. The ".0" makes the reach a float literal, as GLSL ES does not convert
    // integers implicitly.
    return fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       "const float FIELD_REACH = {}.0;\n{}{}\n{}\nvoid main() {{\n{}\n}}\n",
                       DISTANCE_FIELD_REACH, properties, FRAGMENT_LIBRARY, program.functions, program.body);
}

} // namespace Platform
