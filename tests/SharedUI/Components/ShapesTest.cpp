/*
 * Checks small interface components one at a time on a screen of 600 by 600: a hexagonal grid, a
 * hexagon with its outline, a pulsing badge, a shrinking element and a flowing material. The tests
 * add a component to a fresh panel, step the engine where layout or animation has to run, and then
 * read back boxes, meshes or materials.
 */
#include "SharedUI/Components/Shapes.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Components/HexLayoutGroup.h"
#include "SharedUI/Components/NormalizedOutline.h"
#include "SharedUI/Components/NotificationAnimation.h"
#include "SharedUI/Components/ShrinkableLayoutElement.h"
#include "SharedUI/Effects/FlowEffect.h"
#include "SharedUI/Effects/FlowLook.h"
#include "SharedUI/Effects/UIMeshRenderer.h"
#include "SharedUI/Effects/UIShader.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI::Components {
namespace {

using namespace Platform;

struct SmallComponents : testing::Test {
    Testing::TestEngine engine{{.size = {600, 600}}};
    Element screen = CanvasPanel(Scene::Root(), "Screen", {});
};

TEST_F(SmallComponents, HoneycombKeepsItsPlacesWhenSiblingsAreReordered) {
    // Corners are the top left of each cell, measured from the top left of the screen. With a flat
    // top, rows are 43.3 apart and the second is shifted by 75, with one cell fewer; with a
    // pointed top, rows are 75 apart and the second is shifted by 43.3.
    const struct {
        bool flatTop;
        int columns;
        std::vector<Vec2> corners;
    } rows[] = {
        {true, 3, {{0, 0}, {150, 0}, {300, 0}, {75, 43.3f}, {225, 43.3f}, {0, 86.6f}}},
        {false, 2, {{0, 0}, {86.6f, 0}, {43.3f, 75}, {129.9f, 75}}},
    };
    for (const auto& [flatTop, columns, corners] : rows) {
        auto& group = Panel(screen, "Honeycomb").Add<HexLayoutGroup>();
        group.alignHorizontal = flatTop;
        group.constraint = GridConstraint::FixedColumnCount;
        group.constraintCount = columns;
        std::vector<Element> cells;
        for (std::size_t i = 0; i < corners.size(); ++i)
            cells.push_back(Panel(group.Owner(), "Cell"));
        engine.Step();
        // Moving the first cell to the end must not hand its place to the others.
        cells[0].Owner().SetAsLastSibling();
        engine.Step();

        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Rect rect = cells[i].OwnBox().ScreenRect();
            EXPECT_LT(glm::distance(Vec2(rect.x, 600 - rect.Max().y), corners[i]), 0.01f) << "cell " << i;
        }
    }
}

TEST_F(SmallComponents, HexagonIsHitOnlyInsideAndOutlinedFromBehind) {
    const Element element = Panel(screen, "Hex").Pin(Alignment::BottomLeft).Size(200, 100);
    auto& hex = element.Add<UIHex>();
    engine.Step();
    // A regular hexagon 100 high measures 100 / 0.866 = 115.47 between opposite corners, so in the
    // box of 200 it leaves free space on both sides. (50, 95) lies in the box but beyond the
    // slanted edge.
    EXPECT_NEAR(hex.MeshContour()[3].x - hex.MeshContour()[0].x, 115.47f, 0.01f);
    EXPECT_TRUE(hex.HitTest({50, 51}));
    EXPECT_FALSE(hex.HitTest({50, 95}));

    hex.SetRegularPolygon(false);
    element.Add<NormalizedOutline>().SetRadius(700);
    const std::vector<GraphicVertex> corners = hex.CurrentMesh().Triangles();
    ASSERT_EQ(corners.size(), 24u);
    // The outline comes first in the mesh, so the hexagon is drawn over it. Its left corner lies
    // 700 from the center at x = 100, hence -600; the hexagon's own corners start at vertex 12.
    EXPECT_EQ(corners[0].position, Vec2(-600, 50));
    EXPECT_EQ(corners[12].position, Vec2(0, 50));
}

TEST_F(SmallComponents, BadgeKeepsItsSizeIfPlayedOrHiddenInItsFirstFrame) {
    const Element badge = Panel(screen, "Badge").Pin(Alignment::Center).Size(60);
    auto& pulse = badge.Add<NotificationAnimation>();
    pulse.Play(0.5f);
    // Hiding the badge in the layout phase cuts its first frame short; the listener then removes
    // itself so that this happens once.
    Phases().Layout.Add(&pulse, [&] {
        badge.Owner().SetActive(false);
        Phases().Layout.RemoveAll(&pulse);
    });
    engine.Step();
    badge.Owner().SetActive(true);
    engine.Step(15);
    EXPECT_GT(badge.OwnBox().Width(), 70);
    engine.Step(30);
    EXPECT_EQ(badge.OwnBox().Size(), Vec2(60));
}

TEST_F(SmallComponents, ShrinksOverItsLength) {
    const Element element = Panel(screen, "Swatch").MinWidth(100);
    engine.Step();
    element.Add<ShrinkableLayoutElement>().Animate(true);
    engine.Step(5);
    EXPECT_NEAR(element.Get<LayoutElement>().MinWidth(), 60, 1);
    engine.Step(12);
    EXPECT_EQ(element.Get<LayoutElement>().MinWidth(), 0);
}

TEST_F(SmallComponents, FlowCopiesItsMaterialOnlyWhenSomethingChanged) {
    const Element element = Panel(screen, "Flow");
    auto& renderer = element.Add<UIMeshRenderer>();
    renderer.SetMesh(
        std::make_shared<Mesh>(Mesh{.vertices = {{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}, .triangles = {2, 1, 0}}));
    EXPECT_EQ(renderer.CurrentMesh().Triangles().at(0).position, Vec2(0, 9));

    RegisterFlowLook();
    auto& shader = element.Add<UIShader>();
    shader.shader = Shader::Find("UI/Flow");
    ASSERT_TRUE(shader.shader);
    shader.UpdateMaterial();
    auto& flow = element.Add<FlowEffect>();
    const auto copy = flow.ModifyMaterial(renderer.GetMaterial());
    // Unchanged settings give back the same copy. A new speed gives a new one, and the earlier
    // copy keeps its 2.
    EXPECT_EQ(flow.ModifyMaterial(renderer.GetMaterial()), copy);
    flow.Speed = 5;
    EXPECT_EQ(flow.ModifyMaterial(renderer.GetMaterial())->Float("_Speed"), 5);
    EXPECT_EQ(copy->Float("_Speed"), 2);
}

} // namespace
} // namespace UI::Components
