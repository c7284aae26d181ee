/*
 * Checks how overlay batches are drawn over the world: their order, clips, smoothed edges, own
 * shader programs and the reuse of an unchanged overlay. An overlay that stays the same is first
 * drawn batch by batch and later laid over the picture as one finished layer. The tests therefore
 * draw several frames in a row and compare both looks, then change a texture, a material or the
 * screen and expect the layer to follow.
 */
#include "Platform/Graphics/Overlay.h"

#include "DrawingFixture.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Runtime/Redraw.h"

#include <functional>

namespace Platform {
namespace {

class OverlayDrawing : public DrawingFixture {
protected:
    static std::shared_ptr<OverlayBatch> Panel(Color32 color, std::optional<Rect> clip = {}) {
        const auto batch = std::make_shared<OverlayBatch>();
        // Both corners of the uv are the same solid spot of the atlas, so the quad shows its plain
        // color. It covers the screen, and the clip alone gives the panel its shape.
        batch->AddQuad({0, 0, 100, 100}, Rect::FromMinMax(GlyphAtlas::SOLID_UV, GlyphAtlas::SOLID_UV), color);
        batch->clip = clip;
        return batch;
    }
};

TEST_F(OverlayDrawing, BatchesCoverTheWorldInOrderWithinTheirClips) {
    AddSquare({0, 0}, Solid(RED), SquareMesh(10));
    // The left clip begins off the screen and ends at x = 50. The panels overlap in the lower left
    // quarter, where the later one wins.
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
    // Keeps the first of the quad's two triangles, whose long edge runs through the middle of the
    // screen.
    wedge->indices.resize(3);
    wedge->hasHardEdges = true;
    Overlay::Show({Panel(BLUE), wedge, Panel(GREEN, Rect{90, 0, 10, 10})});
    // The overlay must look the same when no camera draws a world beneath it.
    for (const bool withCamera : {true, false}) {
        camera.SetEnabled(withCamera);
        // The edge halves this pixel between red and blue.
        ExpectNear({50, 50}, {128, 0, 128});
        ExpectNear({95, 5}, GREEN);
    }
}

TEST_F(OverlayDrawing, OverlayThatKeepsItsLookIsLaidOverInOneCallAndLooksTheSameUntilAnyOfItChanges) {
    // Under the image, and clear of the wedge: where edges of both cross in one pixel, the layer's resolved pixel is
    // laid over the picture's, where before their samples were mixed.
    AddSquare({6.5f, 7.2f}, Solid(RED), SquareMesh(2)).Owner().SetLocalRotation(20);
    // Their parts of the screen overlap, and the wedge's clip is not on whole pixels.
    const auto wedge = Panel(BLUE, Rect{0, 0, 100, 70.5f});
    wedge->indices.resize(3);
    wedge->hasHardEdges = true;
    const auto texture = std::make_shared<GpuTexture>(Bitmap(1, 1, Color32(0, 255, 0, 128)));
    const auto image = std::make_shared<OverlayBatch>();
    image->AddQuad({60, 60, 30, 30}, {0, 0, 1, 1}, WHITE);
    image->texture = texture;
    const auto material = Solid(WHITE);
    const auto tinted = Panel(WHITE, Rect{0, 80, 20, 20});
    tinted->material = material;
    Overlay::Show({wedge, image, tinted});

    const auto frame = [] {
        // Nothing has changed between these frames, so a new one has to be asked for.
        Redraw::Request();
        Display::Draw();
        return std::pair(Display::Screenshot(), Display::DrawCalls());
    };
    // The layer's pixels are rounded once more before they are laid over the picture.
    const auto expectAlike = [](const Bitmap& drawn, const Bitmap& laid) {
        // Ends the comparison on different sizes, before the loop could read past the shorter
        // picture.
        ASSERT_EQ(drawn.pixels.size(), laid.pixels.size());
        int worst = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
                worst = std::max(worst, std::abs(drawn.pixels[i].*channel - laid.pixels[i].*channel));
        EXPECT_LE(worst, 2);
    };
    const auto [drawn, drawnCalls] = frame();
    // One call for the square in the world and one for each of the three batches.
    EXPECT_EQ(drawnCalls, 4);
    frame();
    const auto [laid, laidCalls] = frame();
    // By the third frame the batches have become one layer: one call for the world, one for the
    // overlay.
    EXPECT_EQ(laidCalls, 2);
    expectAlike(drawn, laid);

    constexpr Color32 YELLOW{255, 255, 0};
    const struct {
        const char* name;
        std::function<void()> change;
        Vec2i pixel;
        Color32 shows;
    } changes[] = {
        {"texture", [&] { texture->SetPixels(Bitmap(1, 1, BLUE)); }, {70, 85}, BLUE},
        {"material", [&] { material->SetColor(YELLOW); }, {10, 90}, YELLOW},
        {"screen", [&] { engine.Resize({80, 100}); }, {18, 90}, YELLOW},
    };
    for (const auto& [name, change, pixel, shows] : changes) {
        SCOPED_TRACE(name);
        change();
        const Bitmap changed = frame().first;
        // As many further frames as the layer took to come into use above, so a layer left over
        // from before the change would show.
        for (int still = 0; still < 2; ++still)
            expectAlike(changed, frame().first);
        ExpectNear(pixel, shows);
    }
}

TEST_F(OverlayDrawing, ARegisteredProgramReadsItsPropertiesOrTheirDefaults) {
    camera.background = Color::Black();
    static constexpr ShaderProperty PROPERTIES[] = {{"_Red", {1, 0, 0, 0}}, {"_Rest", {0, 0, 0, 1}, true}};
    // The defaults give (1, 0, 0, 1), which is red. The values set below give (0, 1, 1, 1); the
    // first component of _Rest is not read.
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
        // Apart from the time nothing changes after this, so a later frame can be due only to the
        // program.
        Cover(Material::Create(shader), BLUE);
        const Bitmap first = Display::Screenshot();
        engine.Step(10);
        EXPECT_EQ(Display::FrameChanged(), shader == "Test/Pulse");
        EXPECT_EQ(Display::Screenshot() != first, shader == "Test/Pulse");
    }
}

} // namespace
} // namespace Platform
