/*
 * Plays a picture whose answer is shown briefly and must then be painted from memory. The tests
 * follow it from the intro, which refuses taps, through painting with right and wrong colors, to
 * completion and undo. Time is advanced by hand, so a test can look at the middle of a fade or a
 * glow.
 */
#include "Coloring/Tools/History.h"
#include "Core/Saves/ImageStateManager.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using namespace ColoringBook;
using Content::PageType;

class MatchedPicture : public Test {
protected:
    [[nodiscard]] Color32 Shown(int region) const { return game.Region(region).GetMaterialColor(); }

    TestEasel game;
    // Region 0 wants color 1, region 1 wants color 2 and region 2 stays white. The initializer
    // uses game, which therefore has to be declared first.
    const int page = game.Add(PageType::Match, TestEasel::Row(PageType::Match, {1, 2, 0}));
};

TEST_F(MatchedPicture, IntroShowsTheAnswerFadesAndRefusesTaps) {
    game.BeginOpening(page);
    game.Paint(0, 1);
    game.Pause();
    game.Resume();
    EXPECT_EQ(Shown(1), TestEasel::COLORS[2]);
    EXPECT_THAT(game.Materials(), Each(0));
    EXPECT_THAT(game.TakeSounds(), ElementsAre("Error"));
    EXPECT_FALSE(History::Instance().CanUndo()) << "undoing the refused tap would give the answer away";
    EXPECT_FALSE(Saves::ImageStateManager::SavedStateExists(*game.Picture().CurrentPage()));
    EXPECT_FALSE(game.View().example);

    // At 1.4 seconds the answer has faded but taps are still refused; they are accepted by 2.1
    // seconds.
    game.StepSeconds(1.4f);
    EXPECT_TRUE(game.View().example);
    EXPECT_EQ(Shown(1), TestEasel::COLORS[0]);
    EXPECT_FALSE(game.Picture().ReadyToColor());
    game.StepSeconds(0.7f);
    EXPECT_TRUE(game.Picture().ReadyToColor());
}

TEST_F(MatchedPicture, BegunPictureSkipsTheIntro) {
    game.Open(page);
    // Color 3 is wrong for region 0, yet it counts as a beginning.
    game.Paint(0, 3);
    game.Leave();
    game.BeginOpening(page);
    EXPECT_TRUE(game.Picture().ReadyToColor());
    EXPECT_TRUE(game.View().example);
    EXPECT_EQ(Shown(1), TestEasel::COLORS[0]);
}

TEST_F(MatchedPicture, RegionTakesAnyColorUntilTheRightOneThenGlowsAndLocks) {
    game.Open(page);
    game.Paint(1, 3);
    game.Paint(0, 2);
    // The same color a second time clears the region, which is why it is expected to hold 0 below.
    game.Paint(0, 2);
    EXPECT_THAT(game.Materials(), ElementsAre(0, 3, 0));
    EXPECT_EQ(game.Picture().CompletedRegions(), 1) << "the region that stays white";
    game.TakeSounds();

    game.Paint(0, 1);
    // During the glow the region is far lighter than color 1, whose green is low. A second later
    // it shows the plain color.
    game.StepSeconds(0.3f);
    EXPECT_GT(Shown(0).g, 180);
    game.StepSeconds(1);
    EXPECT_EQ(Shown(0), TestEasel::COLORS[1]);
    game.Paint(0, 2);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 3, 0));
    EXPECT_THAT(game.TakeSounds(), ElementsAre("AreaColored", "OneOfColorsCompleted", "Error"));
    // Region 1 still holds the wrong color 3, so the picture is not complete until it gets color
    // 2.
    EXPECT_EQ(game.View().completions, 0);

    game.Paint(1, 2);
    EXPECT_EQ(game.View().completions, 1);
}

TEST_F(MatchedPicture, UndoEndsTheGlowAndUnlocksTheRegion) {
    game.Open(page);
    game.Paint(0, 1);
    // The glow is still running here. Were it not stopped, it would go on coloring the cleared
    // region during the next step.
    game.Picture().Undo();
    game.StepSeconds(1.5f);
    EXPECT_EQ(Shown(0), TestEasel::COLORS[0]);

    // Region 0 is open again, so this does not complete the picture. The next tap on region 0
    // does, which shows that the undo also lifted its lock.
    game.Paint(1, 2);
    EXPECT_EQ(game.View().completions, 0);
    game.Paint(0, 1);
    EXPECT_EQ(game.View().completions, 1);
    EXPECT_EQ(game.Picture().Progress(), 1);
}

} // namespace
