/*
 * The base class wires the buttons to virtual handlers, and the two dialogs differ in how they
 * rate and when they store the wish not to be asked again. Whoever opened the dialog learns the
 * outcome from the accepted and rejected events.
 */
#include "SharedUI/Rating/RateUsDialogs.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/NativeRateUs.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "SharedUI/Gate/ParentalGateController.h"

namespace UI {

bool AbstractRateUsBehaviour::DoNotShowAgain() {
    return Game::GameFeature::UserProperties().DoNotShowRateUsDialog();
}

void AbstractRateUsBehaviour::SetDoNotShowAgain(bool value) {
    Game::GameFeature::UserProperties().SetDoNotShowRateUsDialog(value);
}

void AbstractRateUsBehaviour::OnCreate() {
    // A pointer to a virtual method calls the override, so subclasses need not wire these two
    // buttons again.
    OKButton->Clicked.Add(this, &AbstractRateUsBehaviour::OnOKPressed);
    CloseButton->Clicked.Add(this, &AbstractRateUsBehaviour::OnClose);
}

void RateUsNativeBehaviour::OnCreate() {
    AbstractRateUsBehaviour::OnCreate();
    CancelButton->Clicked.Add(this, &RateUsNativeBehaviour::OnClose);
}

void RateUsNativeBehaviour::PerformRateUs() {
    // While the handle is set, another press starts no second flow. Acceptance is not raised here
    // but in OnReviewLaunched, which the flow gets as its callback.
    if (!reviewFlow)
        reviewFlow =
            StartRoutine(Game::NativeRateUs::InitReviewFlowAsync({this, &RateUsNativeBehaviour::OnReviewLaunched}));
}

void RateUsNativeBehaviour::OnReviewLaunched() {
    SetDoNotShowAgain(true);
    RateUsAccepted.Raise();
}

void RateUsNativeBehaviour::OnClose() {
    AbstractRateUsBehaviour::OnClose();
    SetDoNotShowAgain(true);
}

void RateUsBehaviour::OnCreate() {
    AbstractRateUsBehaviour::OnCreate();
    DoNotShowCheck->Clicked.Add(this, &RateUsBehaviour::OnSelectPressed);
    // The mark starts from the stored choice, which may date from an earlier dialog.
    CheckBoxMark->SetActive(DoNotShowAgain());
}

void RateUsBehaviour::ChangeState(bool state) {
    SetDoNotShowAgain(state);
    CheckBoxMark->SetActive(state);
}

void RateUsBehaviour::OnOKPressed() {
    // Stored before the link is opened, so the choice stands whatever becomes of the link. Closing
    // this dialog, by contrast, leaves the stored choice as it was.
    ChangeState(true);
    RateUsAccepted.Raise();
    PerformRateUs();
}

void RateUsBehaviour::PerformRateUs() {
    ParentalGateController::OpenLink(ApplicationSupport::ApplicationSettingsProvider::RateUsLink());
}

} // namespace UI
