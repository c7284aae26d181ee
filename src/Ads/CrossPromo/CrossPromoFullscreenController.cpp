/*
 * Shows cross-promotion pictures through the one FullscreenCreativeBehaviour that the scene
 * provides. A request draws a creative and hands it to the view, whose AdReady or AdFailedToLoad
 * event later ends the request; a failure may first draw again. Show listens for a click and a
 * close, and the close empties the view and completes the caller.
 */
#include "Ads/CrossPromo/CrossPromoFullscreenController.h"

#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/Screen/FullscreenCreativeBehaviour.h"
#include "Analytics/CustomEvent.h"

namespace Ads::CrossPromo {

namespace {

UI::Ads::FullscreenCreativeBehaviour& View() {
    return *UI::Ads::FullscreenCreativeBehaviour::Instance();
}

} // namespace

CrossPromoFullscreenController::CrossPromoFullscreenController() {
    View().AdReady.Add(this, [this] { EndRequest(true); });
    View().AdFailedToLoad.Add(this, &CrossPromoFullscreenController::OnCreativeFailedToLoad);
}

bool CrossPromoFullscreenController::Available() const {
    return CrossPromoCreativeManager::HasCreatives();
}

bool CrossPromoFullscreenController::IsImplementationReady() const {
    return View().TextureReady();
}

bool CrossPromoFullscreenController::RequestNewAd() {
    // There is only one picture element, and the player may be looking at it.
    if (View().IsShown())
        return false;
    attemptsLeft = MAX_ATTEMPTS;
    return PrepareCreative();
}

/// False if the draw brings nothing new.
bool CrossPromoFullscreenController::PrepareCreative() {
    Trace("{0}.RequestNewAd");
    if (!CrossPromoCreativeManager::HasCreatives())
        return false;
    const std::shared_ptr<CrossPromoCreative> creative = CrossPromoCreativeManager::Random();
    // The creative already in the view counts as nothing new. Pointers are compared, so a newly
    // loaded document brings new creatives even if its content is equal.
    if (creative == View().Creative())
        return false;
    // Each picture handed to the view costs one attempt. With MAX_ATTEMPTS at 5, the first leaves
    // 4 and the fifth leaves 0, so a fifth failure ends the request.
    --attemptsLeft;
    View().SetCreative(creative);
    return true;
}

void CrossPromoFullscreenController::OnCreativeFailedToLoad() {
    if (attemptsLeft > 0 && PrepareCreative())
        return;
    // Only a picture that has been let go of is downloaded again at the next request.
    View().ForgetCreative();
    EndRequest(false);
}

void CrossPromoFullscreenController::Show(AdPlacement placement, AdLifecycleEvent onCompleted,
                                          AdLifecycleEvent onCancelled, AdLifecycleEvent onFailed) {
    AbstractAdsController::Show(placement, std::move(onCompleted), std::move(onCancelled), std::move(onFailed));
    if (!View().Creative())
        RequestNewAd();
    View().Show();
    View().AdClick.Add(this, &CrossPromoFullscreenController::OnCreativeClicked);
    View().AdClose.Add(this, &CrossPromoFullscreenController::OnCreativeClosed);
}

void CrossPromoFullscreenController::ReportEvent(std::string_view action, std::string_view adsType,
                                                 std::string_view /*image*/, std::string_view /*package*/) const {
    // The passed image and package are ignored in favour of the creative's own; with no creative
    // in the view, nothing is reported.
    if (const auto& creative = View().Creative())
        AbstractAdsController::ReportEvent(action, adsType, creative->creativeUrl, creative->packageName);
}

void CrossPromoFullscreenController::OnCreativeClicked() {
    using Analytics::CustomEvent;
    ReportEvent(CustomEvent::AD_CLICK, CustomEvent::GetAdType(Placement), "", "");
}

void CrossPromoFullscreenController::OnCreativeClosed() {
    View().AdClick.RemoveAll(this);
    View().AdClose.RemoveAll(this);
    // Emptying the view lets the same creative be drawn again, and comes before TaskCompleted
    // because the caller's callback may request the next one.
    View().SetCreative(nullptr);
    EndRequest(false);
    TaskCompleted();
    AdDisplayed();
}

} // namespace Ads::CrossPromo
