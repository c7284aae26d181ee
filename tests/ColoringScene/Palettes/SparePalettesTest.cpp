/*
 * Checks palettes, color selectors and layout helpers of the coloring scene one at a time, without
 * opening a picture. Each test starts its own TestCore or TestGame, builds what it needs under the
 * scene root, acts through item names or direct calls, and reads the outcome from the scene tree.
 * Presses also change state shared outside the palette, namely the active material and the sticker
 * tool's active ID, so a host must be running before anything is built.
 */
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "ColoringScene/Layout/PaletteLayout.h"
#include "ColoringScene/Palettes/AutoGridSize.h"
#include "ColoringScene/Selectors/RectColorSelector.h"
#include "Core/Content/Stickers/StickerWizard.h"
#include "SharedUI/Layout/Widgets.h"
#include "Support/App/TestGame.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace UI::ColoringScene;

/// Builds a palette on a canvas of its own, in front of all else.
template <class Palette>
Palette& ShowAlone(HeadlessHost& host, Palette& (*build)(Node&)) {
    // Puts the palette in a column on its own portrait screen. The reference that comes back
    // belongs to the scene, so it is good only while that scene lives.
    const auto screen = [&](Node& root) -> Palette& {
        return build(Column(UI::PortraitScreen(root, "Test", 10000), "Column"));
    };
    Palette& palette = Instantiate(screen, Scene::Root());
    host.Step(2);
    return palette;
}

TEST(HexagonPalette, SelectsOneHexagonAcrossThePagesAndMovesNone) {
    TestCore game;
    const auto& palette = ShowAlone(game, BuildHexagonPalette);
    // Maps hexagon IDs to their local positions as text, so that two snapshots can be compared as
    // a whole.
    const auto places = [] {
        std::map<int, std::string> centres;
        for (const auto* hexagon : Scene::FindAll<HexColorSelector>())
            centres[hexagon->ID()] = ToString(Vec2(hexagon->Owner().LocalPosition()));
        return centres;
    };
    const auto before = places();
    EXPECT_EQ(palette.GroupsContainer->ChildCount(), 2);
    // Without this the later comparison would say little: if hexagons shared one position, an
    // unchanged map would prove nothing.
    EXPECT_NE(before.at(3), before.at(4));

    Press(game, "Hexagon_001");
    EXPECT_EQ(MaterialManager::Active(), 1);
    EXPECT_EQ(places(), before);
    // Looks at the hexagons of both pages, so a mark left behind on the other page would fail too.
    for (const auto* hexagon : Scene::FindAll<HexColorSelector>())
        EXPECT_EQ(hexagon->Selected(), hexagon->ID() == 1);
}

TEST(StickerPalette, WithoutStickersItsRowsAreEmpty) {
    TestCore game;
    EXPECT_EQ(ShowAlone(game, BuildStickerPalette).StickerPacksContainer->ChildCount(), 0);
}

TEST(StickerPalette, PackCanBeSwitchedWhileTheImagesLoad) {
    TestGame game;
    const auto& packs = StickerWizard::Instance().StickerPacks();
    // The switch needs a first and a last pack that differ, hence the wait for more than one.
    ASSERT_TRUE(game.StepUntil([&] { return Scene::ActiveIndex() == 1 && packs.size() > 1; }));
    const auto& palette = ShowAlone(game, BuildStickerPalette);
    // A reference into the tool itself, so the checks below read the value as it is after the
    // latest press.
    const int& active = ColoringBook::ColoringToolManager::StickerTool().ActiveStickerID;
    EXPECT_EQ(active, packs.Values().front()->Stickers.front()->ID());

    const auto& pack = *packs.Values().back();
    // D3 pads the ID to three digits, so pack 7 would be Pack_007.
    game.Press(Format("Pack_{0:D3}", pack.ID));
    EXPECT_EQ(active, pack.Stickers.front()->ID());
    const auto stickers = palette.StickersContainer->GetAllInChildren<StickerSelector>();
    ASSERT_EQ(stickers.size(), pack.Stickers.size());
    // The pack was switched without waiting for images. Now the last one has to arrive before its
    // sticker is pressed.
    ASSERT_TRUE(game.StepUntil([&] { return stickers.back()->ColorSprite->Enabled(); }));

    game.Press(stickers.back()->Owner().Name());
    EXPECT_EQ(active, pack.Stickers.back()->ID());
    // The pack's own button takes over the icon of the sticker that was chosen in it.
    EXPECT_EQ(palette.StickerPacksContainer->GetAllInChildren<StickerSelector>().back()->Icon(),
              stickers.back()->Icon());
}

TEST(RectSelectors, GrowWhenSelectedAndTheCustomKindKeepsItsColor) {
    TestCore game;
    const Element plain = Panel(Scene::Root(), "Plain").Clickable(),
                  custom = Panel(Scene::Root(), "Custom").Fill(Color::White());
    auto& selector = plain.Add<RectColorSelector>();
    selector.button = plain;
    selector.SelectedScaleFactor = {1, 2};
    selector.SetColor(Color::Black());
    selector.SetSelected(true);
    custom.Add<RectCustomColorSelector>().SetColor(Color::Black());

    EXPECT_EQ(plain.Owner().LocalScale(), Vec2(1, 2));
    EXPECT_EQ(plain.Get<ImageBox>().GetColor(), Color::Black());
    // The fill given at the start survives SetColor on the custom kind.
    EXPECT_EQ(custom.Get<ImageBox>().GetColor(), Color::White());
    EXPECT_THROW(selector.Hide(), std::logic_error);
}

TEST(PaletteLayout, CollapsesInTenStepsAndComesBack) {
    TestCore game;
    const Element cell = Panel(Scene::Root(), "Cell").Height(300);
    auto& element = cell.Add<AnimatedLayoutElement>();
    std::vector<bool> reports;
    element.VisibilityAnimationCompleted.Add(&game, [&](bool visible) { reports.push_back(visible); });

    element.Hide(true);
    // Each step takes a tenth of 300. The first 30 go within Hide itself, so 270 is seen before
    // any frame passes. At height 0 the report is still due, and one more frame runs before the
    // loop ends.
    for (int height = 270; height >= 0; height -= 30, game.Step()) {
        EXPECT_EQ(cell.Get<LayoutElement>().PreferredHeight(), height);
        EXPECT_TRUE(reports.empty());
    }
    element.Show();
    // Show restores the height at once, with no frame in between.
    EXPECT_EQ(cell.Get<LayoutElement>().MinHeight(), 300);
    EXPECT_THAT(reports, ::testing::ElementsAre(false, true));
}

TEST(PaletteLayout, SpreadsAGridOverItsWidth) {
    TestCore game;
    const Element grid = Grid(Scene::Root(), "Grid", 6, {120, 120}).Width(1000).Padding(10);
    for (int cell = 0; cell < 6; ++cell)
        Panel(grid, "Cell");
    grid.Add<AutoGridSize>().Resize();
    // Padding leaves 1000 - 2 * 10 = 980. Six cells of 120 take 720, and the other 260 are shared
    // by five gaps of 52.
    EXPECT_EQ(grid.Get<GridLayout>().Spacing().x, 52);
}

} // namespace
