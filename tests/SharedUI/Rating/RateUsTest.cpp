/*
 * Tests when the rating prompt appears in the menu and which answers stop it from coming back. The
 * number of pictures played is written straight into the user properties, then a return to the
 * menu gives the prompt its chance to open. Answers are judged by RateUsPlanned, by the launches
 * counted in the review store and, for the store page dialog, by the opened links.
 */
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Device/ReviewManager.h"
#include "SharedUI/Rating/RateUsController.h"
#include "SharedUI/Rating/RateUsDialogs.h"
#include "Support/SharedUI/TestPopups.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;
using Testing::IsShown;
using Testing::TestPopups;

void SetPicturesPlayed(int count) {
    Game::GameFeature::UserProperties().SetTotalImagesPlayed(count);
}

TEST(RatingPrompt, IsDueAfterEveryFifthPictureOnceAMenuHasStarted) {
    TestPopups game;
    SetPicturesPlayed(5);
    // Five pictures would be enough, but no menu has started yet.
    EXPECT_FALSE(RateUsController::RateUsPlanned());

    game.OpenMenu();
    EXPECT_FALSE(IsShown("RateNow")) << "no picture was opened in this run";
    // Zero is a multiple of five too, yet it must not make the prompt due.
    for (const auto& [played, due] : {std::pair{0, false}, {4, false}, {5, true}, {9, false}, {10, true}}) {
        SetPicturesPlayed(played);
        EXPECT_EQ(RateUsController::RateUsPlanned(), due) << played;
        game.ReturnToMenu();
        EXPECT_EQ(game.CanPress("RateNow"), due) << played;
    }
}

TEST(RatingPrompt, IsNeverDueWhereItIsSwitchedOff) {
    TestPopups game({.rateUsEnabled = false});
    SetPicturesPlayed(5);
    game.ReturnToMenu();
    EXPECT_FALSE(RateUsController::RateUsPlanned());
}

TEST(RatingPrompt, AnyAnswerEndsItForGood) {
    for (const std::string_view button : {"RateNow", "Stars", "DeclineRating", "CloseRating"}) {
        SCOPED_TRACE(button);
        TestPopups game;
        SetPicturesPlayed(5);
        game.ReturnToMenu();
        game.Press(button);
        game.Step(10);
        // Settings can be pressed again only when the prompt no longer covers the menu.
        EXPECT_TRUE(game.CanPress("Settings"));
        EXPECT_FALSE(RateUsController::RateUsPlanned());
        // Each pass creates a new game, so the count starts again at zero. "Stars" would otherwise
        // see the launch made by "RateNow" as well.
        EXPECT_EQ(ReviewStore::Current().launches, int(button == "RateNow" || button == "Stars"));
    }
}

TEST(RatingPrompt, StaysOpenWhenTheReviewFails) {
    TestPopups game;
    SetPicturesPlayed(5);
    // With a failing launch the press counts as no answer: the dialog remains and the prompt is
    // still due.
    ReviewStore::Current().launchError = ReviewErrorCode::LaunchFailed;
    game.ReturnToMenu();
    game.Press("RateNow");
    game.Step(10);
    EXPECT_TRUE(game.CanPress("RateNow"));
    EXPECT_TRUE(RateUsController::RateUsPlanned());
}

TEST(RatingPrompt, TheStorePageDialogComesAgainUntilItIsTickedOrUsed) {
    TestPopups game;
    game.ReturnToMenu();
    RateUsController& controller = *Scene::FindFirst<RateUsController>();
    // Using the custom dialog in place of the store review makes Show open the dialog with the
    // tick box.
    controller.StoreReviewTemplate = controller.CustomDialogTemplate;
    const auto declinesForGood = [&](std::initializer_list<std::string_view> buttons) {
        // The stored choice is cleared first so that one sequence of presses cannot influence the
        // next.
        AbstractRateUsBehaviour::SetDoNotShowAgain(false);
        controller.Show();
        game.Step();
        for (const std::string_view button : buttons)
            game.Press(button);
        EXPECT_TRUE(game.CanPress("Settings"));
        return AbstractRateUsBehaviour::DoNotShowAgain();
    };

    EXPECT_FALSE(declinesForGood({"CloseRating"}));
    EXPECT_TRUE(declinesForGood({"DoNotAskAgain", "CloseRating"}));
    // A second press on the tick box takes the tick away, so closing does not decline for good.
    EXPECT_FALSE(declinesForGood({"DoNotAskAgain", "DoNotAskAgain", "CloseRating"}));
    EXPECT_TRUE(declinesForGood({"RateNow"}));
    // Of the four sequences only "RateNow" opens the store page, hence exactly one link.
    EXPECT_THAT(Launcher::Current().openedLinks,
                testing::ElementsAre(ApplicationSupport::ApplicationSettingsProvider::RateUsLink()));
}

} // namespace
} // namespace UI
