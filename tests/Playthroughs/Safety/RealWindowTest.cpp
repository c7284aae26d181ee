/*
 * Plays a first session in the real program on a virtual desktop, ends it in one of three ways and
 * checks that the painted region was saved. The fixture first plays the same steps in a test game,
 * recording a screenshot and mouse positions for each screen. The test then replays those clicks
 * on the desktop, going on only when the next screen or a line in the program's log shows that
 * they worked. At last the test game starts on the data folder that the program left and opens the
 * same picture.
 */
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Playthroughs/Safety/Desktop/VirtualDesktop.h"
#include "Playthroughs/Safety/Habits.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Testing {
namespace {

using namespace Platform;

constexpr Vec2i WINDOW_SIZE{360, 640};

/// A screen, and where to click on it.
struct Stage {
    /// Only the surroundings of the first click count: elsewhere things may be moving.
    [[nodiscard]] bool IsOn(const Bitmap& screen) const {
        // The square around the first click has 60 by 60 pixels, 3600 in all. A pixel differs if
        // its three channels together are off by more than 12, and the screen still counts as the
        // same with up to 89 such pixels, since 30 * 30 / 10 is 90.
        constexpr int RADIUS = 30, TOLERANCE = 12;
        int differing = 0;
        for (int y = clicks[0].y - RADIUS; y < clicks[0].y + RADIUS; ++y) {
            for (int x = clicks[0].x - RADIUS; x < clicks[0].x + RADIUS; ++x) {
                if (look.Contains(x, y)) {
                    const Color32 a = look.At(x, y), b = screen.At(x, y);
                    differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > TOLERANCE;
                }
            }
        }
        return differing < RADIUS * RADIUS / 10;
    }

    Bitmap look;
    std::vector<Vec2i> clicks;
};

/// The session is first played without a window, to learn what each screen looks like and where its buttons are.
class RealWindow : public testing::TestWithParam<int> {
protected:
    RealWindow() {
        game.WaitForMenu();
        Rehearse(welcome, "Accept");
        Rehearse(gallery, fmt::format("Page_{}", page));
        game.WaitForPicture();
        const std::vector<int> targets = game.Picture().targets;
        // The first region to be painted with number 1, so that the Color_001 button is the right
        // one for it.
        region = int(std::ranges::find(targets, 1) - targets.begin());
        Rehearse(picture, "Color_001");
        game.Paint(region);
        // Painting takes two clicks, the color and then the region, so this is the one stage with
        // two points.
        picture.clicks.push_back(Input::MousePosition());
    }

    void Rehearse(Stage& stage, const std::string& button) {
        game.StepSeconds(2);
        stage.look = game.Screenshot();
        game.Press(button);
        stage.clicks.push_back(Input::MousePosition());
    }

    /// A screen may look ready a moment before it takes clicks, so they are repeated until they have had their effect.
    bool ClickThrough(const Stage& stage, const std::function<bool()>& done) {
        return Eventually([&] {
            // Once the stage is gone no more clicks are sent, as they would land on whatever came
            // next.
            if (!stage.IsOn(desktop.Screenshot()))
                return done();
            for (const Vec2i& point : stage.clicks)
                desktop.Click(point);
            return Eventually(done, 5);
        });
    }

    std::function<bool()> Showing(const Stage& stage) {
        return [&] { return stage.IsOn(desktop.Screenshot()); };
    }

    TestGame game{{.size = WINDOW_SIZE, .now = Clock().UtcNow()}};
    VirtualDesktop desktop{WINDOW_SIZE};
    Stage welcome, gallery, picture;
    int page = 101, region = 0;
};

TEST_P(RealWindow, SavesTheWorkOfAFirstRunHoweverItEnds) {
    const std::filesystem::path data = game.folder / "data";
    game.Restart([&] {
        ReplaceFolder(data, {});
        const std::vector<std::string> command = {ProgramPath("coloring-book"),
                                                  "--verbose",
                                                  "--data-dir",
                                                  data,
                                                  "--size",
                                                  fmt::format("{}x{}", WINDOW_SIZE.x, WINDOW_SIZE.y)};
        ChildProcess program(command, desktop.Environment());
        ASSERT_TRUE(ClickThrough(welcome, Showing(gallery))) << program.Errors();
        ASSERT_TRUE(ClickThrough(gallery, Showing(picture))) << program.Errors();
        const auto colored = [&] { return Contains(program.Errors(), fmt::format("DO: {} 1", region)); };
        ASSERT_TRUE(ClickThrough(picture, colored)) << program.Errors();

        ChildProcess second(command, desktop.Environment());
        EXPECT_GT(second.Wait(), 0);
        EXPECT_THAT(second.Errors(), testing::MatchesRegex("coloring-book: Another instance [^\n]+\n"));

        // With no save on disk yet, what is found later must have been written while the program
        // was ending.
        EXPECT_THAT(Files::List(data / "Saves"), testing::IsEmpty()) << "There would be nothing left to save";
        // Zero is no signal, so it can stand for closing the window.
        if (GetParam() == 0)
            desktop.CloseWindows();
        else
            program.Signal(GetParam());
        EXPECT_EQ(program.Wait(), 0) << program.Errors();
    });

    game.WaitForMenu();
    game.StepSeconds(1);
    EXPECT_FALSE(IsShown("Accept"));
    OpenPicture(game, page);
    EXPECT_EQ(game.Picture().materials[region], 1);
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values(0, SIGTERM, SIGINT),
                         [](const auto& row) { return row.param == 0 ? "Closed" : sigabbrev_np(row.param); });

} // namespace
} // namespace Testing
