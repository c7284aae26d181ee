/*
 * Builds four fragment programs from shader text, registers each under a "UI/" name and shares
 * three materials by name. The two swatch programs tint the graphic's own image and draw their
 * functions from one joined text. The ring and the triangle compute their pixels from uv alone and
 * share the hue functions, so equal hues give equal colors in both.
 */
#include "ColoringScene/ColorPicker/InterfaceLooks.h"

#include "Coloring/Effects/PictureLooks.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Graphics/Shader.h"

#include <string>

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;

namespace {

// A four-pointed star in the square from -1 to 1.
constexpr std::string_view STAR_FUNCTION = R"(
float Star(vec2 point) {
    vec2 root = sqrt(abs(point));
    return 1.0 - smoothstep(0.7, 1.0, root.x + root.y);
}
)";

// Hue counts in turns, and fract wraps it, so -0.25 and 0.75 are the same color. Hue 0 gives (2,
// 0, 0) before the clamp and so red; 1/3 gives green.
constexpr std::string_view HUE_FUNCTIONS = R"(
const float TURN = 6.2831853;

vec3 PureHue(float hue) {
    return clamp(abs(fract(hue + vec3(3, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
}
)";

// Joined on the first call and then kept, so both swatch programs can refer to the same text.
const std::string& SwatchFunctions() {
    static const std::string functions = std::string(Effects::LightFunctions()) + std::string(STAR_FUNCTION);
    return functions;
}

// Star is zero outside its unit square, so each factor sets a size: times 5, a star reaches 0.2 of
// the graphic to each side of its centre; times 11, about 0.09.
const ShaderProgram& Starshine() {
    static const ShaderProgram program{
        .name = "InterfaceStarshine",
        .body = R"(
            float stars = Star((uv - vec2(0.3, 0.7)) * 5.0) + Star((uv - vec2(0.74, 0.36)) * 7.0) +
                          Star((uv - vec2(0.38, 0.2)) * 11.0);
            pixel = Shaded(Shaded(color * Image(), Flakes(uv * 16.0, 0.0)), stars);
        )",
        .functions = SwatchFunctions(),
        .input = ProgramInput::Texture,
    };
    return program;
}

// The sheen's argument is zero along the slanted line from uv (0, 0.4) to (0.75, 1).
const ShaderProgram& Metal() {
    static const ShaderProgram program{
        .name = "InterfaceMetal",
        .body = "pixel = Shaded(color * Image(), Sheen(dot(uv, vec2(-0.6, 0.75)) - 0.3));",
        .functions = SwatchFunctions(),
        .input = ProgramInput::Texture,
    };
    return program;
}

// The last two numbers of _Rect are a divisor in the program, so neither may be zero.
constexpr ShaderProperty RING_PROPERTIES[] = {{"_Width", {0.8f, 0, 0, 0}}, {"_Rect", {0, 0, 1, 1}, true}};

// Half a pixel is taken off the outer radius, which would otherwise touch the graphic's border.
// With x first and -y second, atan is 0 at the bottom and a quarter turn at the right; the left
// half comes out negative, which PureHue wraps.
const ShaderProgram HUE_RING{
    .name = "HueRing",
    .body = R"(
        vec2 point = (uv - _Rect.xy) / _Rect.zw * 2.0 - 1.0;
        float radius = length(point);
        float band = Coverage(1.0 - 0.5 * fwidth(radius) - radius) * Coverage(radius - _Width);
        pixel = color * vec4(PureHue(atan(point.x, -point.y) / TURN), 1) * band;
    )",
    .functions = HUE_FUNCTIONS,
    .properties = RING_PROPERTIES,
};

constexpr ShaderProperty TRIANGLE_PROPERTIES[] = {{"_Hue"}};

// The corners check the weights: the top has hue 1 and white 0, the left hue 0 and white 1, the
// right 0 for both, which is black. The abs folds the two slanted sides into one, so two distances
// are enough.
const ShaderProgram HUE_TRIANGLE{
    .name = "HueTriangle",
    .body = R"(
        float hue = (uv.y - 0.25) / 0.75;
        float white = (1.0 - hue) / 2.0 - (uv.x - 0.5) / 0.8660254;
        // The nearest edge, so that the triangle's sides are as smooth as the ring's.
        vec2 side = vec2(abs(uv.x - 0.5), uv.y - 0.25);
        float inside = min(side.y, dot(side - vec2(0.4330127, 0), vec2(-0.8660254, -0.5)));
        pixel = color * vec4(clamp(PureHue(_Hue) * hue + white, 0.0, 1.0), 1) * Coverage(inside);
    )",
    .functions = HUE_FUNCTIONS,
    .properties = TRIANGLE_PROPERTIES,
};

} // namespace

void RegisterInterfaceLooks() {
    using Colors = Shader::Colors;
    // The shaders get pointers to their programs, so the programs are static objects that outlast
    // this call.
    Shader::Register({"UI/Starshine", &Starshine(), Colors::Both});
    Shader::Register({"UI/Metal", &Metal(), Colors::Both});
    Shader::Register({"UI/HueRing", &HUE_RING, Colors::Both});
    Shader::Register({"UI/HueTriangle", &HUE_TRIANGLE, Colors::Both});
    Material::Share("Materials/UISolidColor", "UI/Default");
    Material::Share("Materials/UIStarshine", "UI/Starshine");
    Material::Share("Materials/UIMetal", "UI/Metal");
}

} // namespace UI::ColoringScene::ColorPicker
