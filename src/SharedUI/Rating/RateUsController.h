#pragma once

#include "Platform/Scene/Template.h"
#include "SharedUI/Popups/DialogLayer.h"

namespace UI {

class AbstractRateUsBehaviour;

/// Asks for a rating when the player comes back to the menu from every so many pictures.
class RateUsController : public DialogLayer {
public:
    /// Whether the next return to the menu brings the prompt. False until a controller has started.
    static bool RateUsPlanned();

    Platform::Template<AbstractRateUsBehaviour> StoreReviewTemplate;
    /// For a platform without an in-app review.
    Platform::Template<AbstractRateUsBehaviour> CustomDialogTemplate;
    int ImagesRequiredToShow = 0;

    void Show() { ShowWithPopUp(); }
    void ShowWithPopUp();
    /// Declines for the player, for good.
    void ShowWithoutPopUp();
    void Hide() { SetLayerShown(false); }

private:
    void OnStart() override;
};

} // namespace UI
