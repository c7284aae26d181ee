/*
 * Tests three screen helpers: layout that adapts to the safe area, the physical device size, and
 * the frame rate meter. The safe area test changes the area twice and looks only at the end
 * result, which shows whether anything from the first change is left over. The meter test loads
 * its scene twice to look for duplicates.
 */
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Inspection.h"
#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"
#include "SharedUI/Screen/DestroyDuplicate.h"
#include "SharedUI/Screen/FPSDisplay.h"
#include "SharedUI/Screen/UIScreenHelper.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;

TEST(SafeArea, EveryChangeStartsAgainFromTheDefaults) {
    using enum ChangeWithSafeZoneBehaviour::ChangeStrategy;
    Testing::TestEngine engine({.size = {1080, 2340}});
    const Element screen = CanvasPanel(Scene::Root(), "Screen", {.minimumSize = {540, 100}});
    const Element bar = Panel(screen, "Bar").DockTop(50);
    const Element column = Column(screen, "Column").Padding(10, 20);
    const Element foot = Panel(screen, "Foot").With<LayoutElement>();
    bar.Add<ChangeWithSafeZoneBehaviour>(SlideDown);
    column.Add<ChangeWithSafeZoneBehaviour>(ChangeLayoutGroupPadding);
    foot.Add<ChangeWithSafeZoneBehaviour>(ChangeLayoutElementHeightBottom);

    // With 1080 pixels for 540 units, one unit is two pixels. The second area leaves 90 pixels at
    // the top and 63 at the bottom, or 45 and 31.5 units. The column's padding of 20 thus becomes
    // 65 and, cut to a whole number, 51. Anything kept from the first area's 340 pixels at the top
    // would make these larger.
    for (const Rect area : {Rect{0, 0, 1080, 2000}, Rect{0, 63, 1080, 2187}}) {
        Screen::Current().safeArea = area;
        engine.Step(2);
    }
    EXPECT_EQ(bar.OwnBox().ScreenRect().Max().y, 2250);
    EXPECT_EQ(column.Get<LayoutGroup>().Padding(), (Insets{10, 10, 65, 51}));
    EXPECT_EQ(foot.Get<LayoutElement>().PreferredHeight(), 31.5f);
}

TEST(UIScreenHelper, ScreenWithoutDensityHasNoSize) {
    Testing::TestEngine engine;
    Screen::Current().dpi = 0;
    EXPECT_EQ(UIScreenHelper::TryToGetDeviceSizeInches(), std::nullopt);
}

TEST(FPSDisplay, IsKeptOnceAndSettlesOnTheFrameRate) {
    Testing::TestEngine engine;
    Scene::SetBuildList({{"Start", [](Node& root) {
                              Node& node = root.AddChild("Meter");
                              node.Add<DestroyDuplicate>();
                              node.Add<FPSDisplay>();
                          }}});
    // Both loads build a "Meter", but only one text may remain. The 100 steps give the average
    // time to settle.
    for (int load = 0; load < 2; ++load) {
        Scene::Load(0);
        engine.Step(100);
    }
    EXPECT_THAT(ListInterfaceItems(), testing::ElementsAre(testing::Field(&InterfaceItem::text, "16.7 ms (60 fps)")));
}

} // namespace
} // namespace UI
