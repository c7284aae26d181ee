/*
 * Draws small scenes and checks single pixels, pixel counts, draw calls and whether a new frame
 * was needed. The fixture's camera shows ten units on 100 pixels, so one unit of the world is ten
 * pixels wide. Changes to nodes, materials, cameras or the overlay mark the frame as changed; a
 * step of the engine brings that to Display::FrameChanged, and Display::Draw settles it. Several
 * tests compare the screen with Camera::Capture, which renders separately at a size of its own.
 */
#include "DrawingFixture.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/Overlay.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/TextMesh.h"

#include <algorithm>
#include <random>
#include <set>

namespace Platform {
namespace {

using Drawing = DrawingFixture;

TEST_F(Drawing, QueuesDecideTheOrderAndARenderersColorOverridesItsMaterial) {
    const auto outline = Solid(BLUE);
    // Added before the red square that covers the same place, the outline is still seen on top
    // because its queue comes later.
    outline->SetQueue(RenderQueue::OUTLINE);
    AddSquare({1, 1}, outline);
    const auto shared = Solid(RED);
    AddSquare({0, 0}, shared, SquareMesh(4));
    // The color set on this renderer must not reach the material, which the large red square
    // shares.
    AddSquare({6, 6}, shared).SetColor(GREEN);
    // An alpha of 51 is a fifth, so the white behind it keeps 255 * 0.8 = 204.
    AddSquare({8, 8}, Solid({0, 0, 0, 51}));

    EXPECT_EQ(Seen({1.5f, 1.5f}), BLUE);
    EXPECT_EQ(Seen({3.5f, 0.5f}), RED);
    EXPECT_EQ(Seen({0.5f, 3.5f}), RED) << "the triangle with the other winding";
    EXPECT_EQ(Seen({6.5f, 6.5f}), GREEN);
    EXPECT_EQ(Seen({8.5f, 8.5f}), Color32(204, 204, 204));
}

TEST_F(Drawing, SlantedEdgesAreSmoothed) {
    AddSquare({5, 1}, Solid(RED), SquareMesh(4)).Owner().SetLocalRotation(30);
    std::set<int> shades;
    for (const Color32 pixel : Display::Screenshot().pixels)
        shades.insert(pixel.g);
    // Green runs from 255 on white to 0 on red. Five values fit four samples a pixel, with none to
    // four of them covered.
    EXPECT_EQ(shades.size(), 5u);
}

TEST_F(Drawing, OnlyAChangeCausesAFrame) {
    const auto material = Solid(RED);
    MeshRenderer& square = AddSquare({1, 1}, material);
    const auto batch = std::make_shared<OverlayBatch>();
    GpuTexture texture(1, 1);
    // Each change is made twice. The first time it must cause a frame; the second time it sets
    // what is already set and must not.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"material", [&] { material->SetColor(GREEN); }},
        {"color", [&] { square.SetColor(BLUE); }},
        {"camera", [&] { camera.orthographicSize = 6; }},
        {"overlay", [&] { Overlay::Show({batch}); }},
        {"texture", [&] { texture.SetFilter(TextureFilter::Point); }},
        {"screen", [&] { engine.Resize({80, 120}); }},
        {"hiding", [&] { square.SetEnabled(false); }},
    };
    // Settles the frame that building the scene has caused, so that the first change is judged
    // alone.
    Display::Draw();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        engine.Step();
        EXPECT_TRUE(Display::FrameChanged());
        Display::Draw();
        change();
        engine.Step();
        EXPECT_FALSE(Display::FrameChanged());
    }
}

// A capture builds everything afresh, so it shows what the retained buffers must hold.
TEST_F(Drawing, RetainedFrameEqualsAFreshOneAfterAnyChanges) {
    // A program of its own, whose pattern follows the view.
    static const ShaderProgram STRIPES{.name = "Stripes",
                                       .body = "pixel = Shaded(color, Wave(position.x * 0.3 + phase) - 0.5);",
                                       .keepsOpacity = true};
    // The shader keeps the address of the program, which is static so that it outlives the test.
    Shader::Register({"Test/Stripes", &STRIPES});
    constexpr int SIDE = 48;
    const std::shared_ptr<Material> materials[] = {Solid(RED), Solid(GREEN), Solid({0, 0, 255, 128}),
                                                   Material::Create("Test/Stripes", BLUE)};
    // A handle turns false once its renderer is destroyed, which marks the cell as free to be
    // filled again.
    std::vector<Handle<MeshRenderer>> cells(SIDE * SIDE);
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return int(random() % count); };

    for (int round = 0; round < 40; ++round) {
        // Every fourth round makes more changes than there are cells (3000 against 2304), the
        // others touch only a few, so both wholesale and piecemeal updates of the buffers occur.
        for (int changes = round % 4 == 0 ? 3000 : 20; changes > 0; --changes) {
            const int index = pick(SIDE * SIDE);
            Handle<MeshRenderer>& cell = cells[index];
            const Vec2 corner(index % SIDE, index / SIDE);
            // An empty cell can only be filled; a filled one gets one of six changes.
            switch (cell ? pick(6) : -1) {
            case -1: cell = AddSquare(corner, materials[pick(4)]); break;
            case 0: cell->SetMaterial(materials[pick(4)]); break;
            case 1: cell->SetColor(Color32::Rgb(random())); break;
            case 2: cell->Owner().SetActive(!cell->Owner().ActiveSelf()); break;
            // One time in four the mesh becomes empty, so the cell's share of the buffers must
            // shrink to nothing and may grow again later.
            case 3: cell->Owner().Require<MeshFilter>().SetMesh(pick(4) ? SquareMesh(0.5f) : Mesh()); break;
            case 4: cell->Owner().SetLocalScale(Vec2(0.25f * float(1 + pick(4)))); break;
            // Destroyed at once, as the same cell may be picked again in this very round.
            case 5: DestroyImmediately(cell->Owner()); break;
            }
        }
        // The periods 3, 5 and 7 let changes of view and material fall together with changes of
        // cells in varying combinations.
        if (round % 3 == 0)
            camera.Owner().SetPosition(Vec2(pick(SIDE), pick(SIDE)));
        if (round % 5 == 0)
            camera.orthographicSize = float(5 + pick(30));
        if (round % 7 == 0)
            materials[0]->SetColor(Color32::Rgb(random()));
        engine.Step();
        // The same size as the screen, so that the two pictures can be compared pixel for pixel.
        const Bitmap fresh = camera.Capture({100, 100});
        ASSERT_TRUE(Display::Screenshot() == fresh) << "round " << round;
    }
}

TEST_F(Drawing, CellsOfManyMaterialsAndTheirLabelsTakeTwoCallsAndTinyLabelsNone) {
    // A hundred cells, each with a material of its own, must still be drawn together.
    for (int i = 0; i < 100; ++i) {
        Node& cell = AddSquare({i % 10, i / 10}, Solid(Color32::Rgb(i * 999))).Owner();
        cell.AddChild("Label").Add<TextMesh>().SetText(std::to_string(i));
    }
    Display::Draw();
    // One call for all squares and one for all labels.
    EXPECT_EQ(Display::DrawCalls(), 2);
    // Half the height of the view is now 50, so a cell is one pixel wide and its label too small
    // to be drawn.
    camera.orthographicSize = 50;
    Display::Draw();
    EXPECT_EQ(Display::DrawCalls(), 1);
    // The view spans 450 to 550 across, far from every cell.
    camera.Owner().SetPosition(Vec2(500, 0));
    Display::Draw();
    EXPECT_EQ(Display::DrawCalls(), 0);
}

TEST_F(Drawing, MeshWithAStrayIndexDrawsNothing) {
    Mesh damaged = SquareMesh();
    // Four vertices allow the indices 0 to 3. The first triangle is intact, yet the whole mesh is
    // left out.
    damaged.triangles.back() = 6;
    AddSquare({0, 0}, Solid(RED), damaged);
    AddSquare({8, 8}, Solid(GREEN));
    // Only the green square's 10 by 10 pixels differ from white.
    EXPECT_EQ(std::ranges::count(Display::Screenshot().pixels, WHITE), 100 * 100 - 10 * 10);
}

TEST_F(Drawing, ViewportPlacesClipsAndMapsPoints) {
    AddSquare({-50, -50}, Solid(RED), SquareMesh(55));
    // Covers pixels 20 to 100 across and 50 to 90 up, 80 by 40. Ten units of height make 4 pixels
    // a unit, so the view spans -5 to 15 across.
    camera.viewport = {0.2f, 0.5f, 0.8f, 0.4f};

    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
    EXPECT_LT(glm::distance(camera.ScreenToWorld({20, 50}), Vec3(-5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(camera.WorldToScreen({15, 10}), Vec2(100, 90)), 1e-4f);
    const Bitmap screen = Display::Screenshot();
    // The square ends at (5, 5) and reaches far past the viewport's lower left, where it is cut
    // off. Ten units by five remain visible, which is 40 by 20 pixels.
    EXPECT_EQ(std::ranges::count(screen.pixels, RED), 40 * 20);
    EXPECT_EQ(screen.At(20, 50), RED);
}

TEST_F(Drawing, CaptureFiltersLayersReplacesTaggedShadersAndLeavesTheScreenAlone) {
    using Colors = Shader::Colors;
    Shader::Register({"Test/Tagged", &ShaderProgram::Flat(), Colors::Tint, RenderQueue::GEOMETRY, "Highlight"});
    Shader::Register({"Test/VertexColor", &ShaderProgram::Flat(), Colors::Both});
    Shader::Register({"Test/Uncolored", &ShaderProgram::Flat(), Colors::Vertex});
    Mesh grey = SquareMesh();
    grey.colors.assign(4, {99, 99, 99});
    AddSquare({0, 0}, Material::Create("Test/Tagged", BLUE), grey);
    AddSquare({1, 0}, Solid(RED), grey);
    AddSquare({2, 0}, Material::Create("Test/VertexColor", RED), grey);
    AddSquare({3, 0}, Solid(GREEN)).Owner().SetLayer(5);
    auto& preview = camera.Owner().Add<Camera>();
    // Disabled, the second camera neither draws to the screen nor becomes the main one, but it can
    // still capture.
    preview.SetEnabled(false);
    // Leaves out layer 5 and draws whatever carries the tag "Highlight" with the uncolored shader
    // instead.
    preview.filter = {~(1u << 5), Shader::Find("Test/Uncolored"), "Highlight"};

    // About 102 pixels a unit, so pixels 50, 150, 250 and 350 fall into the four squares in turn.
    const Bitmap capture = preview.Capture({1024, 1024});
    // The replacement shows the vertex colors alone. The next square has them too, but its shader
    // ignores them; the third multiplies them with red.
    EXPECT_EQ(capture.At(50, 50), Color32(99, 99, 99));
    EXPECT_EQ(capture.At(150, 50), RED);
    EXPECT_EQ(capture.At(250, 50), Color32(99, 0, 0));
    EXPECT_EQ(capture.At(350, 50), WHITE);
    EXPECT_EQ(Seen({0.5f, 0.5f}), BLUE);
    EXPECT_EQ(Seen({3.5f, 0.5f}), GREEN);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(Drawing, SpriteStandsUprightBehindMeshesAndFollowsItsTexture) {
    const auto texture = std::make_shared<GpuTexture>(Bitmap(2, 2, RED));
    // Without smoothing between texels, each quarter of the sprite has one plain color.
    texture->SetFilter(TextureFilter::Point);
    texture->EditPixels().At(1, 1) = GREEN;
    AddSquare({3, 6}, Solid(BLUE));
    // Two texels at half a texel a unit make a sprite 4 units wide. Centred on the camera's node
    // at (5, 5), it spans 3 to 7 and shows texel (1, 1) at the upper right.
    camera.Owner().Add<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(texture, Rect{0, 0, 2, 2}, Vec2(0.5f), 0.5f));

    EXPECT_EQ(Seen({6, 6}), GREEN);
    EXPECT_EQ(Seen({6, 4}), RED);
    // The mesh was added first and still covers the sprite.
    EXPECT_EQ(Seen({3.5f, 6.5f}), BLUE);
    EXPECT_EQ(Seen({7.5f, 5}), WHITE);
    // The sprite holds the texture itself, so new pixels show without setting the sprite again.
    texture->SetPixels(Bitmap(2, 2, BLUE));
    EXPECT_EQ(Seen({6, 6}), BLUE);
}

TEST_F(Drawing, ParticlesAppearAtOnceOutliveTheirEmissionAndThenRest) {
    auto& splash = Scene::Root().AddChild("Splash").Add<ParticleSystem>();
    splash.startColor = BLUE;
    splash.shapePosition = {3, 7, 0};
    splash.Play();
    // The burst is there before any step has passed.
    EXPECT_EQ(splash.ParticleCount(), splash.burstCount);
    EXPECT_NE(Seen({3, 7}), WHITE);
    engine.Step(5);
    EXPECT_FALSE(splash.IsEmitting());

    splash.loop = true;
    splash.Play();
    engine.StepSeconds(2);
    // Stopping ends the emission only; the particles already in the air live on.
    splash.Stop();
    engine.Step();
    EXPECT_GT(splash.ParticleCount(), 10);

    engine.StepSeconds(1);
    EXPECT_EQ(std::ranges::count(Display::Screenshot().pixels, WHITE), 100 * 100);
    // With the last particle gone, the system must stop asking for frames.
    engine.Step();
    EXPECT_FALSE(Display::FrameChanged());
}

} // namespace
} // namespace Platform
