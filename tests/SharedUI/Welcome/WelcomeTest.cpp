/*
 * Plays the first visits to the menu by pressing buttons, and checks which questions appear, how
 * often the sequence reports its end and which answers the user properties hold afterwards. Launch
 * subscribes to the completion event and then opens the menu. IsOver joins that count with whether
 * the menu itself can be pressed. Where a test changes the answers of the consent service, it does
 * so before Launch, and where it checks what is remembered, it calls Restart and then Launch
 * again.
 */
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Platform/Device/ConsentService.h"
#include "Platform/Device/Launcher.h"
#include "Support/SharedUI/TestPopups.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;
using Game::GameFeature;
using Game::GameManager;
using Testing::IsShown;

// Has no links for the policy or the terms. The tests that use it are asked for the age first.
const ApplicationSupport::ApplicationSettings WITH_CONSENT{.admobEnabled = true, .googleUMPEnabled = true};

/// Counts how often the sequence reports its end.
class FirstRun : public Testing::TestPopups {
public:
    using TestPopups::TestPopups;

    // The count starts again at zero, so that after a Restart IsOver judges the new launch alone.
    // The handler is added before the menu opens, because the sequence can end while it opens,
    // with no press at all.
    void Launch() {
        completions = 0;
        GameManager::Events().WelcomeSceneCompleted.Add(this, [this] { ++completions; });
        OpenMenu();
    }

    // A second report makes this false as well as a missing one, so a sequence that ends twice has
    // to be checked through completions and CanPress separately.
    [[nodiscard]] bool IsOver() const { return completions == 1 && CanPress("Settings"); }

    /// Back from a picture that was opened before the questions were over.
    void ReturnFromPicture() {
        // Has to be set before the menu opens. The count is not reset here, so it runs on from the
        // last Launch.
        GameManager::Instance().ColoringSceneWasOpenedAtLeastOnce = true;
        OpenMenu();
    }

    int completions = 0;
};

TEST(Welcome, WithoutAdsOnlyTheTermsAreAskedAndOnlyOnce) {
    FirstRun game({.privacyPolicyLink = "https://example.org/privacy", .termsOfUseLink = "https://example.org/terms"});
    game.Launch();
    EXPECT_TRUE(IsShown("To continue coloring please accept our Privacy Policy and Terms of Use"));
    EXPECT_FALSE(game.CanPress("Settings"));

    // Reading the documents is not an answer: both links open in the order of the presses, and the
    // count is still zero until Accept.
    game.Press("Privacy Policy");
    game.Press("Terms of Use");
    EXPECT_THAT(Launcher::Current().openedLinks,
                testing::ElementsAre("https://example.org/privacy", "https://example.org/terms"));
    EXPECT_EQ(game.completions, 0);
    game.Press("Accept");
    EXPECT_TRUE(game.IsOver());

    // Nothing is pressed in this second run, so it can only be over if the acceptance was saved.
    game.Restart();
    game.Launch();
    EXPECT_TRUE(game.IsOver());
}

TEST(Welcome, AGameWithoutTermsOfUseDoesNotMentionThem) {
    FirstRun game;
    game.Launch();
    EXPECT_TRUE(IsShown("To continue coloring please accept our Privacy Policy"));
    EXPECT_FALSE(IsShown("Terms of Use"));
}

TEST(Welcome, AnAdultsConsentFormStandsForTheTermsAndIsRemembered) {
    FirstRun game(WITH_CONSENT);
    game.Launch();
    game.Press("AgeYes");
    // The age alone settles nothing: until the form is answered, no ads may be requested and the
    // end is not reported.
    EXPECT_FALSE(ConsentService::Current().CanRequestAds());
    EXPECT_EQ(game.completions, 0);
    // A refusal is an answer too. It ends the sequence and records the terms as accepted, without
    // a press on Accept.
    game.Press("DoNotConsent");
    EXPECT_TRUE(game.IsOver());
    EXPECT_TRUE(GameFeature::UserProperties().TermsOfUseAccepted());
    EXPECT_TRUE(GameFeature::UserProperties().AdPersonalisationOffered());

    game.Restart();
    game.Launch();
    EXPECT_TRUE(game.IsOver());
    EXPECT_TRUE(ConsentService::Current().CanRequestAds());
    EXPECT_EQ(game.log.Count("WelcomeDialogController: ConsentStatus - Obtained"), 1);
}

TEST(Welcome, AnAdultGetsTheTermsWhereNoConsentIsDueOrItsStatusIsUnknown) {
    // Each pass starts a new game, so the answers of the first cannot leak into the second.
    for (const bool updateFails : {false, true}) {
        FirstRun game(WITH_CONSENT);
        if (updateFails)
            ConsentService::Current().updateError = "no route";
        else
            ConsentService::Current().regionRequiresConsent = false;
        game.Launch();
        game.Press("AgeYes");
        game.Press("Accept");
        EXPECT_TRUE(game.IsOver());
        // Expects one log entry in the pass that fails and none in the other, as int(true) is 1
        // and int(false) is 0.
        EXPECT_EQ(game.log.Count("no route"), int(updateFails));
    }
}

TEST(Welcome, AChildIsAskedNothingMoreAndIsNotTracked) {
    FirstRun game(WITH_CONSENT);
    Game::IUserProperties& player = GameFeature::UserProperties();
    // Both are switched on beforehand, so that finding them off at the end shows the child's
    // answer at work and not a default.
    player.SetAnalyticsTrackingEnabled(true);
    player.SetAdPersonalisationEnabled(true);
    game.Launch();
    game.Press("AgeNo");
    EXPECT_TRUE(game.IsOver());
    EXPECT_TRUE(player.AgeConfirmed() && player.TermsOfUseAccepted() && player.AdPersonalisationOffered());
    EXPECT_FALSE(player.AdultUser() || player.AnalyticsTrackingEnabled() || player.AdPersonalisationEnabled());
}

TEST(Welcome, AFailedConsentFormDoesNotLeaveTheMenuCovered) {
    FirstRun game(WITH_CONSENT);
    ConsentService::Current().formError = "no form";
    game.Launch();
    game.Press("AgeYes");
    EXPECT_TRUE(game.IsOver());
    EXPECT_TRUE(GameFeature::UserProperties().TermsOfUseAccepted());
    // The form was never answered, so the offer stays open, although the terms count as accepted.
    EXPECT_FALSE(GameFeature::UserProperties().AdPersonalisationOffered());
}

TEST(Welcome, AFamilyBuildWithAdsAsksNothingAndReportsTwice) {
    FirstRun game({.familyFriendly = true, .admobEnabled = true, .googleUMPEnabled = true});
    game.Launch();
    // IsOver would be false here, since it wants exactly one report.
    EXPECT_EQ(game.completions, 2);
    EXPECT_TRUE(game.CanPress("Settings"));
    EXPECT_TRUE(GameFeature::UserProperties().AgeConfirmed());
    EXPECT_FALSE(GameFeature::UserProperties().AdultUser());
}

TEST(Welcome, ANotificationsPageOpensAtOnceAndWhatIsLeftIsAskedBackInTheMenu) {
    FirstRun game(WITH_CONSENT);
    game.AddPage(7);
    game.Launch();
    game.Press("AgeYes");

    // The payload must be in place before the event is raised, because the check that follows the
    // event looks for it. The page was added above, so it is found, and the payload is used up.
    GameManager::Instance().NotificationPayload.emplace().PageId = 7;
    GameManager::Events().ContentCheckCompleted.Raise();
    game.Step();
    EXPECT_TRUE(GameManager::IsGameSceneActive());
    EXPECT_FALSE(GameManager::Instance().NotificationPayload);

    // The form's answer came after its dialog had gone, so it did not stand for the terms.
    game.Press("Consent");
    EXPECT_EQ(ConsentService::Current().status, ConsentStatus::Obtained);
    game.ReturnFromPicture();
    EXPECT_EQ(game.completions, 0);
    EXPECT_TRUE(IsShown("Accept"));
    game.Press("Accept");
    EXPECT_TRUE(game.IsOver());

    // The count was 1 after Accept and is not reset, so one more report makes 2.
    game.ReturnFromPicture();
    EXPECT_EQ(game.completions, 2) << "from now on the menu is shown at once";
    EXPECT_TRUE(game.CanPress("Settings"));
}

TEST(Welcome, APayloadForAnUnknownPageIsDroppedAndNoPayloadIsReported) {
    FirstRun game;
    game.Launch();
    int reports = 0;
    GameManager::Events().NotificationPayloadCheckCompleted.Add(&game, [&] { ++reports; });

    // No page was added, so this id is unknown. The payload is dropped without a scene change and
    // without a report.
    GameManager::Instance().NotificationPayload.emplace().PageId = 99;
    GameManager::Events().ContentCheckCompleted.Raise();
    game.Step();
    EXPECT_FALSE(GameManager::IsGameSceneActive());
    EXPECT_EQ(reports, 0);

    // This time no payload is set. The report comes only if the unknown one is really gone.
    GameManager::Events().ContentCheckCompleted.Raise();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace UI
