#include "Platform/Graphics/Overlay.h"

#include "DrawingFixture.h"
#include "Platform/Graphics/GlyphAtlas.h"

namespace Platform {
namespace {

class OverlayDrawing : public DrawingFixture {
protected:
    static std::shared_ptr<OverlayBatch> Panel(Color32 color, std::optional<Rect> clip = {}) {
        const auto batch = std::make_shared<OverlayBatch>();
        batch->AddQuad({0, 0, 100, 100}, Rect::FromMinMax(GlyphAtlas::SOLID_UV, GlyphAtlas::SOLID_UV), color);
        batch->clip = clip;
        return batch;
    }

    static void Cover(std::shared_ptr<Material> material, Color32 color = WHITE) {
        const auto batch = std::make_shared<OverlayBatch>();
        batch->AddQuad({0, 0, 100, 100}, {0, 0, 1, 1}, color);
        batch->material = std::move(material);
        Overlay::Show({batch});
    }

    static void ExpectNear(Vec2i pixel, Color32 expected) {
        const Color32 seen = Display::Screenshot().At(pixel.x, pixel.y);
        EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)), 20)
            << ToString(pixel) << " is " << seen.ToString();
    }
};

TEST_F(OverlayDrawing, BatchesCoverTheWorldInOrderWithinTheirClips) {
    AddSquare({0, 0}, Solid(RED), SquareMesh(10));
    const auto left = Panel(GREEN, Rect{-20, 0, 70, 100}), bottom = Panel(BLUE, Rect{0, 0, 100, 50});
    Overlay::Show({left, bottom, Panel(WHITE, Rect{200, 0, 10, 10})});
    EXPECT_EQ(Seen({2, 2}), BLUE);
    EXPECT_EQ(Seen({2, 8}), GREEN);
    EXPECT_EQ(Seen({8, 8}), RED);

    Overlay::Show({bottom, left});
    EXPECT_EQ(Seen({2, 2}), GREEN);
}

TEST_F(OverlayDrawing, HardEdgesAreSmoothedAndKeepTheirPlaceInTheOrder) {
    const auto wedge = Panel(RED);
    wedge->indices.resize(3);
    wedge->hasHardEdges = true;
    Overlay::Show({Panel(BLUE), wedge, Panel(GREEN, Rect{90, 0, 10, 10})});
    for (const bool withCamera : {true, false}) {
        camera.SetEnabled(withCamera);
        ExpectNear({50, 50}, {128, 0, 128});
        ExpectNear({95, 5}, GREEN);
    }
}

TEST_F(OverlayDrawing, ColorPickerShadersPutTheirColorsWhereThePickerLooksForThem) {
    camera.background = Color::Black();
    const auto ring = Material::Create("UI/HueRing");
    Cover(ring);
    ExpectNear({50, 5}, RED);
    ExpectNear({94, 50}, {128, 255, 0});
    ExpectNear({50, 94}, {0, 255, 255});
    ExpectNear({2, 2}, Color::Black());
    ExpectNear({50, 20}, Color::Black());
    ring->SetFloat("_Width", 0.5f);
    ExpectNear({50, 20}, RED);

    const auto triangle = Material::Create("UI/HueTriangle");
    triangle->SetFloat("_Hue", 2 / 3.0f);
    Cover(triangle);
    // A pixel or so in from each corner, since the sides fade out over the last pixel.
    ExpectNear({50, 96}, BLUE);
    ExpectNear({8, 26}, WHITE);
    ExpectNear({91, 26}, Color::Black());
    ExpectNear({20, 80}, Color::Black()); // Beside the triangle nothing is drawn.
}

TEST_F(OverlayDrawing, OnlyTheFlowShaderKeepsAskingForFrames) {
    for (const std::string_view shader : {"UI/Default", "UI/Starshine", "UI/Metal", "UI/Flow"}) {
        SCOPED_TRACE(shader);
        Cover(Material::Create(shader), BLUE);
        const Bitmap first = Display::Screenshot();
        engine.Step(10);
        EXPECT_EQ(Display::FrameChanged(), shader == "UI/Flow");
        EXPECT_EQ(Display::Screenshot() != first, shader == "UI/Flow");
    }
}

} // namespace
} // namespace Platform
