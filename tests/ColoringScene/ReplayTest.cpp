/*
 * Plays back the painting of a picture and checks what is on screen, in the painting state and in
 * the saved preview. The tests drive a TestScreen through its buttons and its clock, and compare
 * small captures or file bytes taken before and after. Timing matters: the steps of a replay share
 * a fixed total time, so the seconds passed to StepSeconds depend on how many steps were painted.
 */
#include "TestScreen.h"

#include "ColoringScene/Completion/PaintingVideo.h"
#include "Platform/Storage/Files.h"

namespace UI::ColoringScene {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

const Color32 OWN_COLOR = Color32::Rgb(0x123456);
constexpr int SOLID_STYLE = -1001;

/// Region 3 first, then 0 in one of the player's own colors, then 1, which is erased again, then 2.
void ColorOutOfOrder(TestScreen& game) {
    game.PaintWith(3, 3);
    // Goes straight to the image, because a color of the player's own is not chosen from the
    // numbered palette.
    game.View().Image().Do(0, SOLID_STYLE, OWN_COLOR);
    game.PaintWith(1, 1);
    // Color 1 is still chosen here, and painting the region with it again takes it off.
    game.Paint(1);
    game.PaintWith(2, 2);
    game.Press("Complete");
}

TEST(Replay, RepaintsInThePlayersOrderAndEndsOnTheFinishedPictureHoweverItEnds) {
    TestScreen game(SamplePicture{});
    ColorOutOfOrder(game);
    const auto capture = [] { return TestScreen::Camera().Camera().Capture({32, 32}); };
    game.StepSeconds(2); // The last splash is gone.
    const Bitmap finished = capture();

    game.Press("Replay");
    EXPECT_FALSE(game.Sees("Save"));
    std::vector<Bitmap> stages{capture()};
    for (int step = 0; step < 3; ++step) {
        // The extra 0.02 keeps the clock just past each step's border: 2.02, 4.04 and 6.06
        // seconds.
        game.StepSeconds(2.02f); // Five steps share ten seconds.
        stages.push_back(capture());
        EXPECT_NE(stages[step], stages[step + 1]);
    }
    EXPECT_EQ(game.ColorOf(0), OWN_COLOR);
    // The finished picture lacks this color, so the replay does show a painting that was erased
    // later.
    EXPECT_EQ(game.Materials()[1], 1);
    game.StepSeconds(2.1f);
    EXPECT_EQ(capture(), finished);

    game.Press("Replay");
    // A second replay has to start from the same picture as the first, not from the finished one.
    EXPECT_EQ(capture(), stages.front());
    game.Press("Skip");
    EXPECT_EQ(capture(), finished);
    EXPECT_TRUE(game.CanPress("Replay"));
    EXPECT_FALSE(game.Sees("Skip"));
}

TEST(Replay, LeavingHalfwayDoesNotSpoilThePreview) {
    for (const PageType kind : {PageType::Numbers, PageType::Match, PageType::Pixel}) {
        SCOPED_TRACE(int(kind));
        TestScreen game(SamplePicture{.type = kind});
        game.FinishPicture();
        const std::string file = ImageStateManager::GetPreviewPath(*Content::Library::Pages().Get(1));
        // Read before leaving, so that any later write of a half-played picture shows up as
        // different bytes.
        const auto preview = Files::ReadBytes(file);
        game.Press("Back");

        game.Enter(1);
        game.Press("Replay");
        // Pausing is one way to interrupt a replay, and the Back button below is the other.
        game.Pause();
        game.Resume();
        game.Step();
        EXPECT_TRUE(Files::ReadBytes(file) == preview);
        game.Press("Replay");
        game.Press("Back");
        EXPECT_TRUE(Files::ReadBytes(file) == preview);
    }
}

TEST(Replay, OfAnUntouchedPictureEndsAtOnce) {
    TestScreen game(SamplePicture{});
    int endings = 0;
    // Called directly, with no button pressed. The ending has to come within Show, before any
    // frame, and must not come again during the next second.
    game.Find<PaintingVideo>().Show({&game, [&] { ++endings; }});
    EXPECT_EQ(endings, 1);
    game.StepSeconds(1);
    EXPECT_EQ(endings, 1);
}

TEST(Replay, LongerHistoriesGetMoreTimeUpToALimit) {
    // The pairs stand on both sides of each limit. At 300 steps one takes 10 / 300, about 0.033
    // seconds, while at 301 it takes 25 / 301, about 0.083.
    for (const auto& [steps, seconds] : {std::pair{300, 10}, {301, 25}, {700, 25}, {701, 35}, {5000, 35}})
        EXPECT_FLOAT_EQ(PaintingVideo::CalculateRegionColoringTime(steps), float(seconds) / float(steps));
}

} // namespace
} // namespace UI::ColoringScene
