/*
 * Plays pixel pictures with simulated fingers and with the fill tool. Holding a finger still turns
 * it into a brush that paints matching cells along its path until it is lifted, while the camera
 * stays put; a fill spreads from the tapped cell through its number. The grids are written as rows
 * of digits from the top, with cells numbered from the bottom left, and the tests compare the
 * materials and events that come out.
 */
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using namespace ColoringBook;
using Saves::ImageStateManager;

class PixelPicture : public Test {
protected:
    void Finger(TouchPhase phase, Vec2 point) {
        game.Send(InputEvents::FingerChanged{1, phase, point});
        game.Step();
    }

    // Waits long enough for the finger to become a brush: at 0.35 seconds it is not one yet, at
    // 0.45 it is.
    void HoldOn(int cell) {
        Finger(TouchPhase::Began, game.PointOf(cell));
        game.StepSeconds(0.45f);
    }

    // Toggles the tool, so it has to be off beforehand. A fill that succeeds switches it off
    // again.
    void Fill(int cell) {
        ColoringToolManager::Fill().ToggleTool();
        game.TapRegion(cell);
    }

    TestEasel game;
};

TEST_F(PixelPicture, HeldFingerBecomesABrushUntilItIsLifted) {
    // The dot is a gap that gets no id, so the cells to its right are 3 and 4.
    game.OpenPixels({"112.11"});
    game.Select(1);
    auto& camera = *game.View().camera;
    const Vec3 cameraPosition = camera.Owner().Position();
    const ParticleSystem& spray = *Scene::FindFirst<ParticleSystem>();

    Finger(TouchPhase::Began, game.PointOf(0));
    game.StepSeconds(0.35f);
    EXPECT_THAT(game.Materials(), Each(0));
    game.StepSeconds(0.1f);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0, 0, 0));

    const Vec2 gap = (game.PointOf(2) + game.PointOf(3)) / 2.0f;
    const Vec2 offTheGrid = game.PointOf(4) + Vec2(0, 200);
    // The stroke crosses a cell with another number, a gap and a point beyond the grid. None of
    // them may end it or paint a wrong cell.
    for (Vec2 point : {game.PointOf(1), game.PointOf(2), gap, game.PointOf(3), offTheGrid})
        Finger(TouchPhase::Moved, point);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 1, 0, 1, 0));
    EXPECT_EQ(camera.Owner().Position(), cameraPosition);
    EXPECT_TRUE(spray.loop);

    Finger(TouchPhase::Ended, offTheGrid);
    // Lifting the finger gives dragging back to the camera, which the brush had taken over.
    EXPECT_TRUE(camera.DragEnabled);
    EXPECT_FALSE(spray.IsEmitting());
}

TEST_F(PixelPicture, QuickStrokePaintsEveryCellOnItsWayBetweenTwoFrames) {
    game.OpenPixels({"1111111111",   // 10 to 19
                     "1112111111"}); //  0 to 9
    game.Select(1);
    HoldOn(0);
    // One frame each: along the bottom, up, and back along the top.
    for (int cell : {9, 19, 10})
        Finger(TouchPhase::Moved, game.PointOf(cell));
    std::vector<int> painted(20, 1);
    // The stroke passes over this cell without painting it and carries on behind it.
    painted[3] = 0; // Another number.
    EXPECT_EQ(game.Materials(), painted);
    Finger(TouchPhase::Ended, game.PointOf(10));
}

TEST_F(PixelPicture, StrokeThatFinishesThePictureLeavesDraggingOff) {
    game.OpenPixels({"1"});
    game.Select(1);
    HoldOn(0);
    Finger(TouchPhase::Ended, game.PointOf(0));
    EXPECT_EQ(game.View().completions, 1);
    // Lifting the finger normally turns dragging on again, but not when the stroke has completed
    // the picture.
    EXPECT_FALSE(game.View().camera->DragEnabled);
    EXPECT_FALSE(Scene::FindFirst<ParticleSystem>()->IsEmitting());
}

TEST_F(PixelPicture, FillCrossesCornersAndStopsAtOtherNumbersFinishedCellsAndEdges) {
    game.OpenPixels({"32223",   // 10 to 14
                     "23322",   //  5 to 9
                     "32233"}); //  0 to 4
    // A cell finished beforehand acts as a wall: cell 4 has the same number but can be reached
    // only through cell 3.
    game.Paint(3, 3);
    game.Select(1);
    int uses = 0;
    Game::GameManager::Events().FillToolUsed.Add(&game.Picture(), [&] { ++uses; });

    // The fill goes by the number of the tapped cell, 3, and not by the selected color 1. From
    // cell 0 it crosses a corner to 6, and from there reaches 7 and, over another corner, 10.
    Fill(0);
    EXPECT_THAT(game.Materials(), ElementsAre(3, 0, 0, 3, 0, /**/ 0, 3, 3, 0, 0, /**/ 3, 0, 0, 0, 0));
    // The whole fill is reported as a single change, (-1, -1), and not cell by cell.
    EXPECT_THAT(game.View().changes, ElementsAre(Pair(3, 3), Pair(-1, -1)));
    EXPECT_EQ(game.Picture().CompletedRegions(), 5);
    // There are seven cells with a 3: one was painted, four were filled, and 4 and 14 are out of
    // reach.
    EXPECT_EQ(game.View().marks.back(), (ColorMark{3, true, 5.0f / 7}));
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(ColoringToolManager::Fill().Active());

    Fill(0);
    EXPECT_EQ(uses, 1) << "a finished cell costs no fill";
}

TEST_F(PixelPicture, FillRecordsItsCellsDepthFirstAndCompletesOnce) {
    game.OpenPixels({"111", "111", "111"});
    Fill(4);
    std::vector<int> order;
    for (const auto& step : ImageStateManager::State().GetColoringHistory())
        order.push_back(int(step.RegionID));
    // From 4 the fill goes on to 3, 1 and 0, where it is stuck. It returns to 1 for 2, continues
    // through 5, 7 and 6, and returns to 7 for 8.
    EXPECT_THAT(order, ElementsAre(4, 3, 1, 0, 2, 5, 7, 6, 8));
    EXPECT_EQ(game.View().completions, 1);
    EXPECT_EQ(game.Picture().Progress(), 1);
}

TEST_F(PixelPicture, FillTakesAnAreaTooLargeForRecursion) {
    game.OpenPixels(std::vector(200, std::string(200, '2')));
    // The cell in row 100, column 100. With one nested call per cell, 40,000 cells could exhaust
    // the stack.
    Fill(20'100);
    EXPECT_EQ(game.View().completions, 1);
    EXPECT_EQ(game.Picture().CompletedRegions(), 40'000);
}

TEST_F(PixelPicture, PickerAndStickerToolsDoNothing) {
    game.OpenPixels({"11"});
    game.Select(1);
    for (ColoringTool tool : {ColoringTool::ColorPicker, ColoringTool::Sticker}) {
        // The tap must neither paint nor switch the tool off.
        ColoringToolManager::SetToolStatus(tool, true);
        game.TapRegion(0);
        EXPECT_TRUE(ColoringToolManager::IsToolActive(tool));
    }
    EXPECT_THAT(game.Materials(), Each(0));
}

TEST_F(PixelPicture, PreviewIsUpright) {
    game.OpenPixels({"11", "11"});
    game.Paint(2, 1);
    // Pausing is enough to write the preview.
    game.Pause();
    const auto path = ImageStateManager::GetPreviewPath(*game.Picture().CurrentPage());
    const Bitmap preview = DecodeImage(Files::ReadBytes(path)).value();
    // Rows count from the bottom, so y = 768 lies in the upper half. A flipped preview would show
    // the red cell at (256, 256) instead.
    EXPECT_LT(preview.At(256, 768).g, 60) << "the upper left cell is red";
    EXPECT_GT(preview.At(768, 768).g, 180);
    EXPECT_GT(preview.At(256, 256).g, 180);
}

} // namespace
