/*
 * Checks painting, erasing, undo, saving, tools and the paint splash on a plain picture, driven
 * through a TestEasel. The fixture opens one page with three regions. The tests paint by region
 * index and material id, then read back materials, colors, sounds, log lines or scene objects.
 * Leaving and reopening the page, or restarting the game, separates what is saved from what lives
 * only in memory.
 */
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Tools/History.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Scene/Scene.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using namespace ColoringBook;
using Palette::PaletteProvider;

class PlainPicture : public Test {
protected:
    static constexpr Color TEAL = Color32(0, 128, 128);
    static constexpr Color PLUM = Color32(128, 0, 128);

    // Members are initialized in the order of declaration, so the easel has to stand before the
    // page that is opened on it.
    TestEasel game;
    const int page = game.OpenRow(Content::PageType::Common, {0, 0, 0});
};

TEST_F(PlainPicture, SameColorErasesAndARegionCountsOnce) {
    // Each pair is the selected material and the one that the region should then hold. The second
    // 1 finds 1 already there and erases it to 0, yet the region stays counted as completed and
    // the tap sounds like any other.
    for (auto [selected, expected] : {std::pair(1, 1), {1, 0}, {2, 2}, {3, 3}, {0, 0}}) {
        game.Paint(0, selected);
        EXPECT_EQ(game.Region(0).Material(), expected);
        EXPECT_EQ(game.Region(0).GetMaterialColor(), Color(TestEasel::COLORS[expected]));
        EXPECT_EQ(game.Picture().CompletedRegions(), 1);
    }
    EXPECT_THAT(game.TakeSounds(), AllOf(SizeIs(5), Each("AreaColored")));
}

TEST_F(PlainPicture, OnlyTheLatestStepCanBeUndoneAndTheSaveFollows) {
    EXPECT_FALSE(History::Instance().CanUndo());
    game.Paint(0, 1);
    game.Paint(1, 2);
    game.Paint(1, 3);
    // The first call turns region 1 from 3 back to 2. The second finds no older step, so it only
    // logs, and the paint on region 0 stays.
    game.Picture().Undo();
    game.Picture().Undo();
    EXPECT_THAT(game.Materials(), ElementsAre(1, 2, 0));
    EXPECT_EQ(game.log.Count("Cannot undo"), 1);
    EXPECT_THAT(game.View().changes, SizeIs(3));

    game.Paint(2, 1);
    EXPECT_TRUE(History::Instance().CanUndo());
    game.Leave();
    game.Open(page);
    EXPECT_FALSE(History::Instance().CanUndo());
    EXPECT_THAT(game.Materials(), ElementsAre(1, 2, 1));
}

TEST_F(PlainPicture, OwnColorsOfOnePrototypeDifferAndOutliveTheirRemoval) {
    PaletteProvider::AddCustomColor(TEAL, TestEasel::STARSHINE_PROTOTYPE, 0);
    PaletteProvider::AddCustomColor(PLUM, TestEasel::STARSHINE_PROTOTYPE, 0);
    // The two own colors have the ids -1 and -2. They share a prototype, but -2 over -1 still
    // repaints region 0 because the colors differ, while -1 twice on region 1 erases it.
    game.Paint(0, -1);
    game.Paint(0, -2);
    game.Paint(1, -1);
    game.Paint(1, -1);
    PaletteProvider::RemoveCustomColor(-2);

    game.Restart();
    game.Open(page);
    // The region comes back with the prototype's id and its own plum, so it no longer depends on
    // the removed id -2.
    EXPECT_THAT(game.Materials(), ElementsAre(TestEasel::STARSHINE_PROTOTYPE, 0, 0));
    EXPECT_EQ(game.Region(0).GetMaterialColor(), PLUM);
    const auto& renderer = game.Region(0).Collider().Owner().Require<MeshRenderer>();
    EXPECT_EQ(renderer.Material()->Name(), "Unlit/StarshineColored");
    EXPECT_EQ(renderer.Color(), Color32(PLUM));
}

TEST_F(PlainPicture, CompletedPictureRefusesChangesUntilItIsOpenedAgain) {
    game.Picture().OnImageCompleted();
    game.Paint(0, 1);
    EXPECT_THAT(game.Materials(), Each(0));
    EXPECT_FALSE(History::Instance().CanUndo());

    game.Leave();
    game.Open(page);
    game.Paint(0, 1);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0));
}

TEST_F(PlainPicture, ToolsChangeWhatATapMeans) {
    PaletteProvider::AddCustomColor(TEAL, TestEasel::SOLID_PROTOTYPE, 0);
    game.Paint(0, -1);
    game.Select(2);

    ColoringToolColorPicker& picker = ColoringToolManager::ColorPicker();
    int picks = 0;
    picker.PickedColor.Add(Unowned([&] { ++picks; }));
    picker.ToggleTool();
    // Picking yields the prototype's id together with the color, not the id -1 that was painted
    // with, and then hands control back to the coloring tool.
    game.TapRegion(0);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(picker.ActiveMaterialID, TestEasel::SOLID_PROTOTYPE);
    EXPECT_EQ(picker.Color, TEAL);
    EXPECT_TRUE(ColoringToolManager::IsToolActive(ColoringTool::Coloring));

    ColoringToolManager::StickerTool().ToggleTool();
    game.TapRegion(1);
    EXPECT_EQ(game.log.Count("Adding sticker @(270.00, 480.00)"), 1);
    ColoringToolManager::Fill().ToggleTool();
    game.TapRegion(1);
    EXPECT_THAT(game.Materials(), ElementsAre(TestEasel::SOLID_PROTOTYPE, 0, 0));
}

TEST_F(PlainPicture, SplashHasTheActiveColorAndScalesWithTheZoom) {
    // The zoom is set before the paint, because the expected size and speed of the splash belong
    // to this camera size.
    game.View().camera->SetSize(48);
    game.Paint(2, 3);
    const ParticleSystem& splash = *Scene::FindFirst<ParticleSystem>();
    EXPECT_GT(splash.ParticleCount(), 0);
    EXPECT_EQ(splash.startColor, Color(TestEasel::COLORS[3]));
    EXPECT_EQ(splash.startSize, 1);
    EXPECT_EQ(splash.startSpeed, 80);
    EXPECT_NEAR(splash.shapePosition.x, 10, 0.1f);
}

} // namespace
