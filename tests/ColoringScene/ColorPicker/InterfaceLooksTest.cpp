/*
 * Draws the interface materials over a small frame and reads pixels back, checking that the hue
 * ring and triangle show their colors where expected and that shared swatches do not animate.
 */
#include "ColoringScene/ColorPicker/InterfaceLooks.h"

#include "Platform/Graphics/DrawingFixture.h"

namespace UI::ColoringScene::ColorPicker {
namespace {

using namespace Platform;

class InterfaceLooks : public DrawingFixture {
protected:
    // The shaders have to be known before a test creates or loads a material that names them.
    InterfaceLooks() { RegisterInterfaceLooks(); }
};

TEST_F(InterfaceLooks, HuesLieWhereThePickerLooksForThem) {
    camera.background = Color::Black();
    const auto ring = Material::Create("UI/HueRing");
    Cover(ring);
    ExpectNear({50, 5}, RED);
    // A quarter turn from red, hence hue 0.25.
    ExpectNear({94, 50}, {128, 255, 0});
    ExpectNear({50, 94}, {0, 255, 255});
    ExpectNear({2, 2}, Color::Black());
    ExpectNear({50, 20}, Color::Black());
    // A wider band reaches further inward, so the point that was background above is now covered.
    ring->SetFloat("_Width", 0.5f);
    ExpectNear({50, 20}, RED);

    const auto triangle = Material::Create("UI/HueTriangle");
    // Two thirds of the hue circle is blue, which the top corner must show in full strength.
    triangle->SetFloat("_Hue", 2 / 3.0f);
    Cover(triangle);
    // A pixel or so in from each corner, since the sides fade out over the last pixel.
    ExpectNear({50, 96}, BLUE);
    ExpectNear({8, 26}, WHITE);
    ExpectNear({91, 26}, Color::Black());
    ExpectNear({20, 80}, Color::Black()); // Beside the triangle nothing is drawn.
}

TEST_F(InterfaceLooks, SwatchesAreSharedAndStayStill) {
    for (const auto& [path, shader] : {std::pair{"Materials/UISolidColor", "UI/Default"},
                                       {"Materials/UIStarshine", "UI/Starshine"},
                                       {"Materials/UIMetal", "UI/Metal"}}) {
        SCOPED_TRACE(path);
        const auto swatch = Material::Load(path);
        ASSERT_TRUE(swatch);
        // The second load must return the very same object, not an equal copy.
        EXPECT_EQ(Material::Load(path), swatch);
        EXPECT_EQ(swatch->Shader().name, shader);
        Cover(swatch, BLUE);
        const Bitmap first = Display::Screenshot();
        engine.Step(10);
        // Ten frames pass without a redraw, so a swatch at rest costs no new frames.
        EXPECT_FALSE(Display::FrameChanged());
        EXPECT_EQ(Display::Screenshot(), first);
    }
}

} // namespace
} // namespace UI::ColoringScene::ColorPicker
