/*
 * Copies the state of the shared AdOverlay into the scene on every late update. The view keeps no
 * ad state of its own: CloseAd and TapBanner act on the overlay, and the result is drawn on the
 * next pass. The Escape key ends in the same CloseAd.
 */
#include "Ads/Screen/PlaceholderAdsView.h"

#include "Ads/Screen/AdMobBannerSizeProvider.h"
#include "Platform/Device/AdOverlay.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Input/Input.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Drawing/IconImage.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"

#include <cmath>

namespace UI::Ads {

using namespace Platform;

void PlaceholderAdsView::CloseAd() {
    AdOverlay::Current().Close();
}

void PlaceholderAdsView::TapBanner() {
    if (const Handle<BannerView> view = AdOverlay::Current().banner)
        view->Tap();
}

void PlaceholderAdsView::OnCreate() {
    // The overlay is asked first, so with no fullscreen ad showing the key press is not taken
    // here.
    Phases().Input.Add(this, [] {
        if (AdOverlay::Current().Showing() && Input::TakePress(Key::Escape))
            CloseAd();
    });
}

void PlaceholderAdsView::OnLateUpdate() {
    const AdOverlay& overlay = AdOverlay::Current();

    banner->Owner().SetActive(bool(overlay.banner));
    if (overlay.banner)
        banner->SetSize(Axis::Vertical, AdMobBannerSizeProvider::GetBannerHeightInPx(*OwnBox().RootCanvas()));

    fullscreen->SetActive(overlay.Showing() != nullptr);
    if (overlay.Showing())
        Draw(*overlay.Showing(), overlay.SecondsLeft());
}

void PlaceholderAdsView::Draw(const PlaceholderAd& ad, float secondsLeft) {
    const bool isVideo = ad.videoSeconds > 0;
    symbol->SetIcon(isVideo ? Icon::OndemandVideo : Icon::Image);
    title->SetText(isVideo ? "Placeholder video" : "Placeholder ad");
    network->SetText(ad.network);
    continueButton->SetActive(secondsLeft == 0);
    videoPanel->SetActive(isVideo);
    if (!isVideo)
        return;
    // With 12 of 30 seconds left the bar is filled to 1 - 12 / 30 = 0.6. Stills have returned
    // already, so the divisor is above zero.
    videoProgress->SetFillAmount(1 - secondsLeft / ad.videoSeconds);
    // Rounding up makes 0.2 seconds read as 1, so the countdown never shows 0 before the reward.
    videoStatus->SetText(secondsLeft > 0 ? Format("Reward in {0} s", int(std::ceil(secondsLeft))) : "Reward earned");
}

} // namespace UI::Ads
