#pragma once

#include "Platform/Device/ConsentService.h"
#include "Platform/Scene/Template.h"
#include "SharedUI/Popups/DialogLayer.h"

namespace UI {

class DialogGenericYesNo;
class WelcomeDialogBehaviour;

/// Covers the menu until the player has answered what is still open: age, consent, terms and ad personalisation. Each
/// time it hides it raises the hub's WelcomeSceneCompleted, which the ads and the analytics wait for. It also opens the
/// page of the notification that launched the game.
class WelcomeDialogController : public DialogLayer {
public:
    Platform::Template<DialogGenericYesNo> AgeDialogTemplate;
    Platform::Template<WelcomeDialogBehaviour> WelcomeDialogTemplate;
    /// Shown while the consent service is at work.
    Platform::Handle<Platform::Node> preloader;

private:
    void OnCreate() override;
    void OnStart() override;
    void Hide();

    Platform::Routine ShowWelcomeSequence();
    Platform::Routine OfferAge();
    Platform::Routine UpdateConsentData();
    Platform::Routine OfferTerms();
    Platform::Routine OfferPersonalisation();
    Platform::Routine OfferConsentForm();
    Platform::Routine OfferTracking();

    void OnAgeConfirmed(bool isAdult);
    void OnTermsAccepted();

    /// Shows the preloader, and gives the callback that ends the wait for the consent service.
    Platform::ConsentService::Completion ExpectConsentAnswer();

    Platform::Handle<Platform::Node> ageDialog;
    Platform::Handle<Platform::Node> welcomeDialog;
    bool consentAnswered = false;
    bool consentFailed = false;
    bool requestedAppTrackingStatus = false;
};

} // namespace UI
