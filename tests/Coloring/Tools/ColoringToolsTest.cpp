/*
 * Checks that at most one special tool is active at a time and that listeners hear of real changes
 * only. Handlers count the notices while tools are set, toggled and reset through their shared
 * manager.
 */
#include "Coloring/Tools/ColoringToolManager.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace ColoringBook;
using Tools = ColoringToolManager;

TEST(ColoringTools, OneReplacesAnotherAndSwitchingOffReturnsToColoring) {
    Testing::TestEasel game;
    int changes = 0;
    int pickerNotices = 0;
    Tools::ActiveToolChanged().Add(Platform::Unowned([&] { ++changes; }));
    Tools::ColorPicker().StatusChanged.Add(Platform::Unowned([&] { ++pickerNotices; }));

    Tools::SetToolStatus(ColoringTool::Coloring, false);
    // Of these four calls only the first switch to fill changes the active tool; repeating it, or
    // switching off what is not active, does not.
    Tools::Fill().SetToolStatus(true);
    Tools::Fill().SetToolStatus(true);
    Tools::ColorPicker().SetToolStatus(false);
    EXPECT_TRUE(Tools::Fill().Active());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pickerNotices, 1);

    EXPECT_TRUE(Tools::ColorPicker().ToggleTool());
    EXPECT_FALSE(Tools::ColorPicker().ToggleTool());
    EXPECT_TRUE(Tools::IsToolActive(ColoringTool::Coloring));
    EXPECT_EQ(changes, 3);

    Tools::StickerTool().ToggleTool();
    EXPECT_FALSE(Tools::IsToolAvailable(ColoringTool::ColorPicker));
    EXPECT_EQ(Tools::StickerTool().ActiveSticker(), nullptr);
    // The sticker tool made the fourth change. Resetting frees the color picker again without a
    // fifth notice here.
    Tools::Reset();
    EXPECT_TRUE(Tools::IsToolAvailable(ColoringTool::ColorPicker));
    EXPECT_EQ(changes, 4);
}

} // namespace
