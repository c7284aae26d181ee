/*
 * Checks what the toolkit draws, from the mesh of a single graphic up to the batches of the
 * overlay. Shapes and texts are judged by the area and bounds of their triangles, which InkOf and
 * InkBounds take from the current mesh. The overlay tests change the scene, step the engine and
 * then look at the batches shown, since these follow a change only after a frame. Two of them
 * watch cost: how much is rebuilt after a change and how many batches are needed. Animation curves
 * are checked on their own, without the fixture.
 */
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Graphics/Overlay.h"
#include "Platform/Runtime/AnimationCurve.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Toolkit/Drawing/Typesetting.h"
#include "ToolkitFixture.h"

namespace Platform {
namespace {

using ToolkitDrawing = ToolkitFixture;

/// The area of the triangles, each weighted by its opacity.
float InkOf(Graphic& graphic) {
    // Three corners in a row make one triangle. Half the cross product of two sides is its area,
    // and the mean alpha of its corners is its weight, which is exact for opacity that fades
    // evenly between them. Legs of 10 and 10 with alphas 255, 255 and 0 give 50 * 510 / 765 =
    // 33.3. Triangles that overlap are counted twice.
    const std::vector<GraphicVertex> corners = graphic.CurrentMesh().Triangles();
    float ink = 0;
    for (auto c = corners.begin(); c != corners.end(); c += 3) {
        const Vec2 u = c[1].position - c[0].position, v = c[2].position - c[0].position;
        ink += std::abs(u.x * v.y - u.y * v.x) / 2 * float(c[0].color.a + c[1].color.a + c[2].color.a) / (3 * 255);
    }
    return ink;
}

Rect InkBounds(Graphic& graphic) {
    // Starts inside out so that the first vertex sets both ends; a mesh without vertices leaves
    // the bounds infinite. Transparent vertices count too, so a soft edge widens the result.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const GraphicVertex& vertex : graphic.CurrentMesh().vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromMinMax(min, max);
}

TEST_F(ToolkitDrawing, ImagesCoverTheAreaOfTheirShape) {
    const auto wide = std::make_shared<Sprite>(std::make_shared<GpuTexture>(40, 10));
    // A copy, so that the border does not reach the plain wide sprite.
    const auto framed = std::make_shared<Sprite>(*wide);
    framed->border = {3, 3, 3, 3};
    struct Case {
        std::shared_ptr<Sprite> sprite;
        float radius, ring;
        FillMethod method;
        float amount, area;
    };
    const float disc = PI * 100 * 100;
    // The box is 200 by 200, so the full disc has a radius of 100. A ring of 50 leaves a hole of
    // radius 50, a quarter of the disc, and 0.8 of the remaining 0.75 is 0.6. Whole ignores the
    // amount, NAN fills nothing and INFINITY fills all. The 40 by 10 sprite keeps its aspect and
    // covers 200 by 50 = 10000, of which the fill takes its part, with a border or without.
    const Case cases[] = {
        {nullptr, FULLY_ROUND, 0, FillMethod::Whole, 0, disc},
        {nullptr, FULLY_ROUND, 50, FillMethod::Whole, 1, 0.75f * disc},
        {nullptr, FULLY_ROUND, 0, FillMethod::Radial, 0.3f, 0.3f * disc},
        {nullptr, FULLY_ROUND, 50, FillMethod::Radial, 0.8f, 0.6f * disc},
        {nullptr, 0, 0, FillMethod::Horizontal, 0.25f, 10000},
        {nullptr, 0, 0, FillMethod::Horizontal, NAN, 0},
        {nullptr, 0, 0, FillMethod::Horizontal, INFINITY, 40000},
        {wide, 0, 0, FillMethod::Whole, 1, 10000},
        {wide, 0, 0, FillMethod::Horizontal, 0.1f, 1000},
        {framed, 0, 0, FillMethod::Horizontal, 0.5f, 5000},
    };
    for (const Case& c : cases) {
        ImageBox& image =
            Panel(canvas, "Image").Size(200).Fill(Color::White()).Rounded(c.radius).Ring(c.ring).Get<ImageBox>();
        image.SetSprite(c.sprite);
        image.SetPreservesAspect(true);
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        // The tolerance is half a percent of the area, so the case that expects 0 must draw
        // nothing at all.
        EXPECT_NEAR(InkOf(image), c.area, c.area / 200) << &c - cases;
    }
}

TEST_F(ToolkitDrawing, RadialFillRunsClockwiseFromTheTop) {
    ImageBox& image = Panel(canvas, "Image").Size(200).Fill(Color::White()).Get<ImageBox>();
    image.SetFillMethod(FillMethod::Radial);
    image.SetFillAmount(0.25f);
    // Local y points up and the origin is the middle of the box, so the first quarter covers 0 to
    // 100 on both axes and is centred on (50, 50).
    EXPECT_LT(glm::distance(InkBounds(image).Center(), Vec2(50, 50)), 0.5f);
}

TEST_F(ToolkitDrawing, TextBreaksAtBlanksAndEndsInAnEllipsis) {
    const Font& font = Font::Get(Typeface::Regular);
    // Exactly as wide as "aaa aaa" and three lines high. A line that fills the width to the end
    // must still fit.
    const Vec2 room{LineWidth(U"aaa aaa", font, 10), 3 * 10 * font.LineHeight()};
    // Each "|" ends a line. Blanks at a break vanish, an empty line between two breaks stays, a
    // word that is too long is split where the room ends, and the fourth line is cut, with an
    // ellipsis closing the third.
    const std::pair<std::string, std::string> cases[] = {
        {"", "|"},           {"aaa aaa", "aaa aaa|"},    {"aaa aaa   aa", "aaa aaa|aa|"},
        {"a\n\nя", "a||я|"}, {"aaaaaaaa", "aaaaaa|aa|"}, {"a\na\na\na", "a|a|a…|"},
    };
    for (const auto& [text, expected] : cases) {
        TextBlock block = TextBlock::Break(DecodeUtf8(text), font, 10, room.x);
        block.Truncate(room);
        std::string lines;
        for (const std::u32string& line : block.lines)
            lines += EncodeUtf8(line) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(ToolkitDrawing, TextStaysInItsBox) {
    for (const std::string& words :
         {std::string("Congratulations"), std::string(300, 'W'), std::string("Раскрась все картинки за одну неделю")}) {
        for (const bool wraps : {false, true}) {
            Text& text = AddText(canvas, words).Size(200, 90).Get<Text>();
            text.SetWraps(wraps);
            text.SetBestFit(0.5f);
            // The text has to shrink to fit, while the least ink width below keeps it from
            // shrinking away.
            EXPECT_LT(text.FittedFontSize(), 32);
            const Rect ink = InkBounds(text);
            EXPECT_GT(ink.width, 120);
            // The box reaches from -100 to 100 and from -45 to 45. Ink may pass its sides by 3 but
            // not its top or bottom; an intersection equal to the ink means that the ink lies
            // wholly within.
            EXPECT_EQ(ink.Intersection({-103, -45, 206, 90}), ink) << words;
        }
    }
}

struct ShiftEffect : MeshEffect {
    void ModifyMesh(VertexStream& mesh) override {
        for (GraphicVertex& vertex : mesh.vertices)
            vertex.position.x += 7;
    }
};

struct FlowModifier : MaterialModifier {
    // Ignores the material it is given, so finding this one in a batch proves that the modifier
    // was asked.
    std::shared_ptr<Material> ModifyMaterial(const std::shared_ptr<Material>&) override { return flow; }
    std::shared_ptr<Material> flow = Material::Create("UI/Default");
};

TEST_F(ToolkitDrawing, GroupsEffectsAndModifiersReachTheOverlay) {
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    const Element image = Panel(canvas, "Image").Size(100).Fill({1, 0, 0, 0.8f});
    image.Add<CanvasGroup>().SetAlpha(0.5f);
    // The image is drawn once before the effect and the modifier arrive, so adding them has to
    // refresh what is already built.
    engine.Step();
    auto& effect = image.Add<ShiftEffect>();
    const auto& modifier = image.Add<FlowModifier>();
    engine.Step();
    ASSERT_EQ(Overlay::Shown().size(), 1u);
    EXPECT_EQ(Overlay::Shown()[0]->material, modifier.flow);
    // The alphas multiply down the tree: 0.8 * 0.5 * 0.5 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(Overlay::Shown()[0]->vertices[0].color, Color32(255, 0, 0, 51));
    // A box of 100 in the middle of a 600 by 800 window starts at (250, 350), and the effect adds
    // 7 to x.
    EXPECT_EQ(Overlay::Shown()[0]->vertices[0].position, Vec2(257, 350));

    effect.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(Overlay::Shown()[0]->vertices[0].position, Vec2(250, 350));
    DestroyImmediately(canvas.Owner());
    engine.Step();
    EXPECT_THAT(Overlay::Shown(), testing::IsEmpty());
}

TEST_F(ToolkitDrawing, OnlyWhatChangedIsBuiltAgain) {
    const auto list = ScrollPanel(canvas, "List", Axis::Vertical);
    list.content.AsColumn();
    for (int i = 0; i < 50; ++i)
        AddText(Panel(list.content, "Card").Height(70).Fill(Color::White()).Rounded(10), "Text");
    // The clock has a canvas of its own, so its changes need not touch the batch of the list.
    Text& clock = AddText(CanvasPanel(Scene::Root(), "Clock", {}, 1), "1").Get<Text>();
    engine.Step(2);
    const Overlay::Batches before = Overlay::Shown();
    ASSERT_EQ(before.size(), 2u);

    // Clears the counters, makes the change and runs five frames, so that work put off to a later
    // frame is counted as well.
    const auto workOf = [&](auto change) {
        ToolkitWork() = {};
        change();
        engine.Step(5);
        return std::array{ToolkitWork().layouts, ToolkitWork().meshes, ToolkitWork().canvases};
    };
    EXPECT_EQ(workOf([] {}), (std::array{0, 0, 0}));
    EXPECT_EQ(workOf([&] { clock.SetText("2"); }), (std::array{0, 1, 1}));
    EXPECT_EQ(Overlay::Shown()[0], before[0]);
    // Scrolling moves finished meshes: the canvas is put together again, but no text or card is
    // built or laid out.
    EXPECT_EQ(workOf([&] { list.view.SetNormalizedPosition({0, 0.5f}); }), (std::array{0, 0, 1}));
}

TEST_F(ToolkitDrawing, AMeshGoesBackToAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    const auto sprite = std::make_shared<Sprite>(std::make_shared<GpuTexture>(4, 4));
    const auto picture = [&](const Element& on, float side) -> Node& {
        ImageBox& image = Panel(on, "Picture").Size(side).Fill(Color::White()).Get<ImageBox>();
        image.SetSprite(sprite);
        return image.Owner();
    };
    const Element row = Panel(canvas, "Row").AsRow(10).FitContent();
    for (int card = 0; card < 3; ++card)
        AddText(picture(row, 100), "A");
    engine.Step();
    // Six meshes alternate between sprite and label, yet the cards lie apart. Later pictures can
    // therefore join the first batch and later labels the second.
    ASSERT_EQ(Overlay::Shown().size(), 2u);
    EXPECT_EQ(Overlay::Shown()[0]->texture, sprite->texture);

    picture(canvas, 800); // Over the labels, so it must be drawn after them.
    engine.Step();
    ASSERT_EQ(Overlay::Shown().size(), 3u);
    EXPECT_EQ(Overlay::Shown()[1]->texture, nullptr);
    EXPECT_EQ(Overlay::Shown()[2]->texture, sprite->texture);
}

TEST(AnimationCurve, PassesThroughItsKeysAndIsLevelBeyondThem) {
    const AnimationCurve pulse = AnimationCurve::Pulse(1.5f);
    // The pulse rises from 1 to its peak at 0.4 and is back at 1 by time 1, so 0.2 is halfway up
    // at 1.25. Times outside the keys, and NAN, give 1.
    for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.2f, 1.25f}, {0.4f, 1.5f}, {1, 1}, {9, 1}, {NAN, 1}})
        EXPECT_FLOAT_EQ(pulse.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(2, 6).Evaluate(0.25f), 3);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseOut().Evaluate(0.5f), 0.75f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

} // namespace
} // namespace Platform
