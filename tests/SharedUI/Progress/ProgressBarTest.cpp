/*
 * Tests the progress bars against a 400 by 400 screen with one shared fill image and one shared
 * label. Build creates a bar of the wanted type and connects it to that fill, so a test reads the
 * result from the image and not from the bar. The preloader test adds a bar that appears only
 * during a download, and a button whose visibility depends on several named conditions.
 */
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Progress/GameScenePreloaderWidget.h"
#include "SharedUI/Progress/LevelProgressBar.h"
#include "SharedUI/Screen/VisibilityConditionManager.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;

struct Bars : testing::Test {
    template <class Bar>
    Bar& Build() {
        // The fill is assigned while this construction scope is still open.
        const Construction construction(screen);
        Bar& bar = Panel(screen, "Bar").Add<Bar>();
        bar.progressBar = fill;
        return bar;
    }

    Testing::TestEngine engine{{.size = {400, 400}}};
    Element screen = CanvasPanel(Scene::Root(), "Screen", {});
    ImageBox& fill = Panel(screen, "Fill").Add<ImageBox>();
    Text& label = Panel(screen, "Label").Add<Text>();
};

TEST_F(Bars, CountFillsTheBarAndNothingOutOfNothingIsFull) {
    auto& bar = Build<ProgressBar>();
    bar.progressBarValue = label;
    bar.progressBarRound = Panel(screen, "Cap").Add<ImageBox>();
    bar.SetProgress(3, 4);
    engine.Step();
    EXPECT_EQ(label.GetText(), "3 / 4");
    // The cap sits at the end of the filled part: 3 / 4 of the 400 wide bar is 300.
    EXPECT_EQ(bar.progressBarRound->OwnBox().AnchoredPosition().x, 300);
    // A total of zero has no ratio, so the bar counts as full whatever the current value is.
    for (const int current : {0, 5}) {
        bar.SetProgress(current, 0);
        EXPECT_EQ(fill.FillAmount(), 1);
    }
}

TEST_F(Bars, NewLevelShowsOnlyAfterTheBarHasFilledAndEmptied) {
    auto& bar = Build<LevelProgressBar>();
    bar.levelValueText = label;
    bar.levelValueRect = label.OwnBox();
    bar.SetProgress(0.8f, 4);
    engine.Step();
    // The level rises from 4 to 5 while the fill drops from 0.8 to 0.2. The bar therefore runs up
    // to 1 under the old number first, and only then shows 5 and climbs to 0.2.
    bar.UpdateProgress(0.2f, 5, 4);
    engine.StepSeconds(0.95f);
    EXPECT_NEAR(fill.FillAmount(), 1, 0.01f);
    EXPECT_EQ(label.GetText(), "4");
    engine.StepSeconds(2);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
    EXPECT_EQ(label.GetText(), "5");
    EXPECT_EQ(label.OwnBox().Size(), Vec2(400));
}

TEST_F(Bars, CategoriesAddUpByWeight) {
    auto& bar = Build<ProgressBarCategory>();
    // The weights 1 and 3 add up to 4. Category 2 at half gives 3 * 0.5 / 4 = 0.375, and category
    // 1 when complete adds 1 / 4 to make 0.625. The unknown category 7 is logged and changes
    // nothing.
    bar.InitCategory({{1, 1}, {2, 3}});
    for (const auto& [category, value, expected] :
         {std::tuple(2, 0.5f, 0.375f), {1, 1, 0.625f}, {7, 1, 0.625f}, {2, 1, 1}}) {
        bar.UpdateProgress(category, value);
        EXPECT_EQ(fill.FillAmount(), expected);
    }
    EXPECT_EQ(engine.log.Count("Category '7' not found"), 1);
}

TEST_F(Bars, PreloaderShowsItsBarOnlyForADownloadAndYieldsToOtherConditions) {
    auto& preloader = Panel(screen, "Preloader").Add<GameScenePreloaderWidget>();
    Node& button = Panel(screen, "Button");
    preloader.MessageText = label;
    preloader.progressBar = Build<ProgressBarCategory>();
    preloader.ShowTheseOnPreloaderHidden = {button};

    preloader.SetVisibility(true);
    preloader.SetDownloadingProgress(1);
    EXPECT_FALSE(preloader.progressBar->Owner().ActiveSelf());
    preloader.SetDownloadingProgress(0.4f);
    EXPECT_TRUE(preloader.progressBar->Owner().ActiveSelf());

    // The button shows only while all its conditions hold, so hiding the preloader is not enough
    // as long as "OTHER" is false.
    VisibilityConditionManager::UpdateCriteria(button, "OTHER", false);
    preloader.SetVisibility(false);
    EXPECT_FALSE(button.ActiveSelf());
    VisibilityConditionManager::UpdateCriteria(button, "OTHER", true);
    EXPECT_TRUE(button.ActiveSelf());
}

} // namespace
} // namespace UI
