/*
 * Drives the connection popups, the generic dialogs and the native toast through a TestPopups
 * game, which presses buttons by name and steps time forward. Controllers are reached through
 * their static ActiveController, so the menu that provides them has to be opened first. The
 * generic dialogs are built by hand instead and answer through events, which the test collects in
 * one string.
 */
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Network/HttpClient.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Popups/GenericDialogs.h"
#include "SharedUI/Popups/NoInternetPopup.h"
#include "Support/SharedUI/TestPopups.h"

#include <gtest/gtest.h>

namespace UI {
namespace {

using namespace Platform;
using Game::SceneService;
using Testing::IsShown;
using Testing::TestPopups;

TEST(NoConnectionPopup, RetryWaitsForANetworkAndThenStartsOver) {
    TestPopups game;
    game.ReturnToMenu();
    HttpClient::Current().networkReachable = false;
    NoInternetPopupController::ActiveController()->Toggle();
    game.Step();
    game.Press("Retry");
    EXPECT_EQ(Scene::ActiveIndex(), SceneService::MENU_SCENE_INDEX);
    EXPECT_TRUE(IsShown(NoInternetPopup::STILL_OFFLINE)) << "a retry that cannot work says why";

    HttpClient::Current().networkReachable = true;
    // The same popup takes this second press, so the failed retry must have left it open.
    game.Press("Retry");
    EXPECT_EQ(Scene::ActiveIndex(), SceneService::START_SCENE_INDEX);
}

TEST(NoConnectionPopup, ForAPictureRetryOpensThatPictureIfItStillExists) {
    TestPopups game;
    game.AddPage(7);
    game.ReturnToMenu();
    // Page 99 was never added, so its retry closes the popup without entering the game scene. It
    // goes first because the retry for page 7 leaves the menu.
    for (const int pageId : {99, 7}) {
        Game::GameManager::Instance().SelectedPageId = pageId;
        NoInternetOnOpenPagePopupCotroller::ActiveController()->Toggle();
        game.Step();
        game.Press("Retry");
        EXPECT_FALSE(IsShown("Retry"));
        EXPECT_EQ(Game::GameManager::IsGameSceneActive(), pageId == 7);
    }
}

TEST(GenericDialogs, ReportEveryPressAndStayOpen) {
    TestPopups game;
    std::string heard;
    {
        const Construction construction(Scene::Root());
        const Element screen = PortraitScreen(Scene::Root(), "Screen").AsColumn();
        auto& notice = screen.Add<DialogGenericOk>();
        notice.yesButton = TextButton(screen, "Ok", "Ok");
        notice.ValueReceived.Add(&game, [&] { heard += "ok "; });

        auto& question = screen.Add<DialogGenericYesNoDetails>();
        question.yesButton = TextButton(screen, "Yes", "Yes");
        question.noButton = TextButton(screen, "No", "No");
        question.detailsButton = TextButton(screen, "Details", "Details");
        question.ValueReceived.Add(&game, [&](bool yes) { heard += yes ? "yes " : "no "; });
        question.DetailsRequired.Add(&game, [&] { heard += "details "; });
    }
    game.Step();
    // The repeated "Yes" can be heard twice only if the dialog stays open after an answer.
    for (const char* button : {"Yes", "Yes", "No", "Details", "Ok"})
        game.Press(button);
    EXPECT_EQ(heard, "yes yes no details ok ");
}

TEST(NativeToastView, ShowsTheLatestMessageWhereItAsksAndForAsLong) {
    TestPopups game;
    game.ReturnToMenu();
    NativeToast::Show({.message = "Old"});
    game.StepSeconds(1);
    // Screen y grows upwards, so a small value means the toast sits near the bottom by default.
    EXPECT_LT(Testing::FindItem("Old").value().rect.y, 300);

    NativeToast::Show({.message = "New", .place = NativeToast::Place::Top, .seconds = 3.5f});
    // The scene change comes after the toast is requested, so the toast must outlive it. It is
    // still up after 3 of its 3.5 seconds and gone one second later.
    game.ReturnToMenu();
    game.StepSeconds(3);
    EXPECT_FALSE(IsShown("Old"));
    EXPECT_GT(Testing::FindItem("New").value().rect.y, 660);
    game.StepSeconds(1);
    EXPECT_FALSE(IsShown("New"));
}

} // namespace
} // namespace UI
