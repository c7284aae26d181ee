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

TEST_F(OverlayDrawing, ARegisteredProgramReadsItsPropertiesOrTheirDefaults) {
    camera.background = Color::Black();
    static constexpr ShaderProperty PROPERTIES[] = {{"_Red", {1, 0, 0, 0}}, {"_Rest", {0, 0, 0, 1}, true}};
    static const ShaderProgram MIXER{
        .name = "Mixer", .body = "pixel = vec4(_Red, _Rest.yzw);", .properties = PROPERTIES};
    Shader::Register({"Test/Mixer", &MIXER});
    const auto material = Material::Create("Test/Mixer");
    Cover(material);
    ExpectNear({50, 50}, RED);
    material->SetFloat("_Red", 0);
    material->SetVector("_Rest", {0, 1, 1, 1});
    ExpectNear({50, 50}, {0, 255, 255});
}

TEST_F(OverlayDrawing, OnlyAProgramThatFollowsTheTimeKeepsAskingForFrames) {
    static const ShaderProgram PULSE{
        .name = "Pulse", .body = "pixel = color * Wave(phase);", .input = ProgramInput::Texture, .followsTime = true};
    Shader::Register({"Test/Pulse", &PULSE, Shader::Colors::Both});
    for (const std::string_view shader : {"UI/Default", "Test/Pulse"}) {
        SCOPED_TRACE(shader);
        Cover(Material::Create(shader), BLUE);
        const Bitmap first = Display::Screenshot();
        engine.Step(10);
        EXPECT_EQ(Display::FrameChanged(), shader == "Test/Pulse");
        EXPECT_EQ(Display::Screenshot() != first, shader == "Test/Pulse");
    }
}

} // namespace
} // namespace Platform
