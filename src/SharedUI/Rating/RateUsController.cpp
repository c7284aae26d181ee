/*
 * The prompt falls due on multiples of a picture count that lives in a global, so the question can
 * be answered without a controller. On start the controller publishes its count, then shows a
 * dialog or hides its layer. Either answer from the dialog hides the layer again.
 */
#include "SharedUI/Rating/RateUsController.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/NativeRateUs.h"
#include "SharedUI/Rating/RateUsDialogs.h"

namespace UI {

namespace {

/// The hub asks while the menu, and with it the controller, is gone.
struct RatingInterval {
    // Zero, until a controller starts, means that no prompt is due.
    int imagesToShow = 0;
};

} // namespace

bool RateUsController::RateUsPlanned() {
    const int interval = Platform::Global<RatingInterval>().imagesToShow;
    const int played = Game::GameFeature::UserProperties().TotalImagesPlayed();
    // With an interval of 5, 10 pictures qualify, while 7 do not. The test for a positive interval
    // must precede the remainder, which cannot be taken by 0, and played >= interval rules out 0
    // pictures, a multiple of everything.
    return ApplicationSupport::ApplicationSettingsProvider::Current().rateUsEnabled &&
           !AbstractRateUsBehaviour::DoNotShowAgain() && interval > 0 && played >= interval && played % interval == 0;
}

void RateUsController::OnStart() {
    // Must come before RateUsPlanned, which reads it.
    Platform::Global<RatingInterval>().imagesToShow = ImagesRequiredToShow;
    if (RateUsPlanned() && Game::GameManager::Instance().ColoringSceneWasOpenedAtLeastOnce)
        ShowWithPopUp();
    else
        Hide();
}

void RateUsController::ShowWithPopUp() {
    SetLayerShown(true);
    AbstractRateUsBehaviour& dialog =
        Platform::Instantiate(Game::NativeRateUs::Available() ? StoreReviewTemplate : CustomDialogTemplate, Owner());
    dialog.RateUsAccepted.Add(this, &RateUsController::Hide);
    dialog.RateUsRejected.Add(this, &RateUsController::Hide);
}

void RateUsController::ShowWithoutPopUp() {
    AbstractRateUsBehaviour::SetDoNotShowAgain(true);
    Hide();
}

} // namespace UI
