/*
 * Runs the start-up questions as one coroutine that awaits a smaller coroutine for each step still
 * open. Dialog handlers and service callbacks do not resume these steps directly: they write to
 * the user properties or to a member flag, and the waiting step polls that. Each predicate is
 * evaluated just before its step, because an earlier answer can make a later question unnecessary.
 * Apart from the questions, the controller uses up the payload of a launch notification once the
 * content check has completed.
 */
#include "SharedUI/Welcome/WelcomeDialogController.h"

#include "Core/ApplicationSupport/ATT/AppTrackingTransparencyManager.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "SharedUI/Popups/GenericDialogs.h"
#include "SharedUI/Welcome/WelcomeDialogBehaviour.h"

namespace UI {

using namespace Platform;
using ApplicationSupport::ApplicationSettingsProvider;
using ApplicationSupport::ATT::AuthorizationStatus;
using Game::GameManager;
using Utility::Logs::DebugLog;
using Tracking = ApplicationSupport::ATT::AppTrackingTransparencyManager;

namespace {

Game::IUserProperties& Answers() {
    return Game::GameFeature::UserProperties();
}

bool HasAds() {
    return ApplicationSettingsProvider::AdsTrackingRequired();
}

// Reads the status the service holds now, so with ads the answer counts only after
// UpdateConsentData() has run.
bool IsConsentDue() {
    return ApplicationSettingsProvider::Current().googleUMPEnabled &&
           ConsentService::Current().status == ConsentStatus::Required;
}

bool IsTrackingUndecided() {
    return Tracking::IsSupported() && Tracking::TrackingAuthorizationStatus() == AuthorizationStatus::NotDetermined;
}

bool AgeOfferRequired() {
    return HasAds() && !Answers().AgeConfirmed();
}

bool UpdateConsentRequired() {
    return HasAds() && ApplicationSettingsProvider::Current().googleUMPEnabled;
}

/// With ads, a child is not asked, and a consent form takes the place of the terms.
bool TermsOfUseRequired() {
    // An adult with consent due gets no terms dialog, because OfferConsentForm() records the terms
    // instead. Without ads the age is never asked, so neither age nor consent is looked at.
    return !Answers().TermsOfUseAccepted() && (!HasAds() || (Answers().AdultUser() && !IsConsentDue()));
}

// Goes by the live state of the two services and not by the stored AdPersonalisationOffered, which
// is why a form that failed comes up again.
bool AdPersonalisationOfferRequired() {
    return HasAds() && (IsConsentDue() || IsTrackingUndecided());
}

void AllowTracking(bool allowed) {
    Answers().SetAdPersonalisationEnabled(allowed);
    Answers().SetAnalyticsTrackingEnabled(allowed);
}

void ConfirmAge(bool isAdult) {
    Answers().SetAgeConfirmed(true);
    Answers().SetAdultUser(isAdult);
}

void OnPersonalisationConfirmed(bool accepted) {
    Answers().SetAdPersonalisationOffered(true);
    AllowTracking(accepted);
}

void CheckPayload() {
    auto& payload = GameManager::Instance().NotificationPayload;
    if (!payload) {
        GameManager::Events().NotificationPayloadCheckCompleted.Raise();
        return;
    }
    if (const auto page = Content::Library::Pages().Get(payload->PageId))
        GameManager::OnPageSelected(page);
    // Reset even if the library has no page with that id, so a payload is used at most once and a
    // later content check raises the completion event.
    payload.reset();
}

} // namespace

void WelcomeDialogController::OnCreate() {
    GameManager::Events().ContentCheckCompleted.Add(this, &CheckPayload);
}

void WelcomeDialogController::OnStart() {
    // A notification may open its picture before anything was asked; the questions then wait for the gallery.
    if (GameManager::Instance().WelcomeSequenceCompleted) {
        // Hiding a layer that was never shown here still matters, as it raises
        // WelcomeSceneCompleted for those who wait for it.
        Hide();
        return;
    }
    SetLayerShown(true);
    StartRoutine(ShowWelcomeSequence());
}

void WelcomeDialogController::Hide() {
    SetLayerShown(false);
    GameManager::Events().WelcomeSceneCompleted.Raise();
}

// The order matters: the consent update passes on the age, and the terms depend on both the age
// and the refreshed consent status. An adult whose consent is required goes through age, update
// and personalisation, and skips the terms.
Routine WelcomeDialogController::ShowWelcomeSequence() {
    if (AgeOfferRequired())
        co_await OfferAge();
    if (UpdateConsentRequired())
        co_await UpdateConsentData();
    if (TermsOfUseRequired())
        co_await OfferTerms();
    if (AdPersonalisationOfferRequired())
        co_await OfferPersonalisation();
    // Set before Hide() raises its event, so that a listener reading the flag finds it true.
    GameManager::Instance().WelcomeSequenceCompleted = true;
    Hide();
}

Routine WelcomeDialogController::OfferAge() {
    if (ApplicationSettingsProvider::Current().familyFriendly) {
        // Everyone counts as a child, so no question is left: the other steps run behind the hidden layer.
        ConfirmAge(false);
        AllowTracking(false);
        // Returning ends only this step. The sequence goes on and hides again at its end, so
        // WelcomeSceneCompleted is raised twice on this path and its listeners must cope with
        // that.
        Hide();
        co_return;
    }
    DialogGenericYesNo& dialog = Instantiate(AgeDialogTemplate, Owner());
    dialog.ValueReceived.Add(this, &WelcomeDialogController::OnAgeConfirmed);
    ageDialog = dialog.Owner();
    co_await Until([] { return Answers().AgeConfirmed(); });
}

void WelcomeDialogController::OnAgeConfirmed(bool isAdult) {
    ageDialog->SetActive(false);
    ConfirmAge(isAdult);
    if (isAdult)
        return;
    // For a child the remaining questions are answered here, which makes TermsOfUseRequired()
    // false when the sequence gets to it.
    Answers().SetAdPersonalisationOffered(true);
    Answers().SetTermsOfUseAccepted(true);
    AllowTracking(false);
}

Routine WelcomeDialogController::UpdateConsentData() {
    // The first argument is true for a child. ExpectConsentAnswer() is evaluated before the call,
    // so the flag is already cleared if the service answers at once.
    ConsentService::Current().Update(!Answers().AdultUser(), ExpectConsentAnswer());
    co_await Until([this] { return consentAnswered; });
    if (!consentFailed)
        DebugLog::LogFormat("WelcomeDialogController: ConsentStatus - {0}", ToString(ConsentService::Current().status));
}

Routine WelcomeDialogController::OfferTerms() {
    WelcomeDialogBehaviour& dialog = Instantiate(WelcomeDialogTemplate, Owner());
    dialog.TermsAccepted.Add(this, &WelcomeDialogController::OnTermsAccepted);
    welcomeDialog = dialog.Owner();
    co_await Until([] { return Answers().TermsOfUseAccepted(); });
}

void WelcomeDialogController::OnTermsAccepted() {
    // There is no welcome dialog when OfferConsentForm() calls this.
    if (welcomeDialog)
        welcomeDialog->SetActive(false);
    Answers().SetTermsOfUseAccepted(true);
    // Without ads OfferAge() never runs, so this is where a family friendly game records its
    // player as a child.
    if (ApplicationSettingsProvider::Current().familyFriendly) {
        ConfirmAge(false);
        Answers().SetAdPersonalisationOffered(true);
    }
}

Routine WelcomeDialogController::OfferPersonalisation() {
    return Tracking::IsSupported() ? OfferTracking() : OfferConsentForm();
}

/// A form that fails ends the step too; it is offered again at the next start.
Routine WelcomeDialogController::OfferConsentForm() {
    ConsentService::Current().LoadAndShowFormIfRequired(ExpectConsentAnswer());
    co_await Until([this] { return consentAnswered; });
    if (!consentFailed)
        Answers().SetAdPersonalisationOffered(true);
    OnTermsAccepted();
}

Routine WelcomeDialogController::OfferTracking() {
    // Raised before the request, so an immediate answer is not overwritten. It stays false when
    // the player decided earlier and only the consent was due; the loop is then skipped and the
    // known status is used.
    requestedAppTrackingStatus = IsTrackingUndecided();
    if (requestedAppTrackingStatus)
        Tracking::RequestTrackingAuthorization({this, [this] { requestedAppTrackingStatus = false; }});
    while (requestedAppTrackingStatus) {
        co_await NextFrame();
        Tracking::Update();
    }
    // Any status other than Authorized switches both personalised ads and analytics tracking off.
    OnPersonalisationConfirmed(Tracking::TrackingAuthorizationStatus() == AuthorizationStatus::Authorized);
}

ConsentService::Completion WelcomeDialogController::ExpectConsentAnswer() {
    preloader->SetActive(true);
    // The update and the form share this flag. Without the reset, the wait for the form would end
    // at once on the answer to the update.
    consentAnswered = false;
    const auto onAnswer = [this](const ConsentService::Error& error) {
        preloader->SetActive(false);
        consentAnswered = true;
        consentFailed = error.has_value();
        if (error)
            DebugLog::LogError(*error);
    };
    return {this, onAnswer};
}

} // namespace UI
