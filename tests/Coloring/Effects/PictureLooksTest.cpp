/*
 * Checks that the picture shaders can be found by name and that the glittering ones really vary on
 * screen. The fixture registers the shaders first; a square is then drawn with each material and
 * the captured pixels are judged by their range, not by exact values.
 */
#include "Coloring/Effects/PictureLooks.h"

#include "Platform/Graphics/DrawingFixture.h"

#include <algorithm>

namespace Effects {
namespace {

using namespace Platform;

class PictureLooks : public DrawingFixture {
protected:
    PictureLooks() { RegisterPictureLooks(); }
};

TEST_F(PictureLooks, PaletteNamesFindTheirShaders) {
    for (const char* name : {"Unlit/VertexColor", "Unlit/Highlight", "Unlit/Uncolored", "Unlit/StarshineColored",
                             "Unlit/MetalColored", "Unlit/SolidTexture"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shader::Find(name));
        EXPECT_EQ(Material::Create(name)->Name(), name);
    }
    EXPECT_EQ(Shader::Find("Unlit/Highlight")->tag, "Highlight");
}

TEST_F(PictureLooks, GlitterAndMetalVaryAroundTheirTint) {
    MeshRenderer& square = AddSquare({0, 0}, nullptr, SquareMesh(10));
    for (const char* shader : {"Unlit/StarshineColored", "Unlit/MetalColored"}) {
        SCOPED_TRACE(shader);
        square.SetMaterial(Material::Create(shader, Color32(200, 100, 50)));
        const Bitmap capture = camera.Capture({256, 256});
        // The tint has a green of 100, so values below 90 and above 150 prove both darker and
        // lighter spots. Red, green and blue must keep the order of the tint, 200, 100, 50, so
        // that the hue survives.
        const auto [darkest, lightest] = std::ranges::minmax(capture.pixels, {}, &Color32::g);
        EXPECT_LT(darkest.g, 90);
        EXPECT_GT(lightest.g, 150);
        EXPECT_TRUE(std::ranges::all_of(capture.pixels, [](Color32 c) { return c.r >= c.g && c.g >= c.b; }));
    }
}

} // namespace
} // namespace Effects
