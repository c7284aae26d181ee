/*
 * Resizes or switches parts of the layout as the banner comes and goes. The base class listens for
 * changes of visibility and of the canvas size, and each subclass decides how the new height is
 * set. Subclasses record their built height in OnCreate, which has to happen before the first
 * Apply, or the banner's height would be added to zero.
 */
#include "Ads/Screen/BannerFollowers.h"

#include "Ads/AdsManager.h"
#include "Ads/Screen/AdMobBannerSizeProvider.h"
#include "Platform/Toolkit/Canvas.h"

namespace UI::Ads {

using namespace Platform;
using ::Ads::AdsManager;

void AbstractBannerSpace::OnStart() {
    AdsManager::BannerVisibilityChanged().Add(this, &AbstractBannerSpace::Apply);
    // On a desktop the window can change its shape, and the banner's height with it.
    OwnBox().RootCanvas()->OwnBox().Resized.Add(this, [this] { Apply(AdsManager::IsBannerVisible()); });
    // Without this call, an element created while the banner is visible would keep its built
    // height until the next change.
    Apply(AdsManager::IsBannerVisible());
}

void AdMobBannerLayoutElement::OnCreate() {
    // A negative minimum counts as zero. Otherwise -1 and a banner of 50 would add up to 49.
    minHeight = std::max(Owner().Require<LayoutElement>().MinHeight(), 0.0f);
}

void AdMobBannerLayoutElement::Apply(bool bannerVisible) {
    const float height =
        minHeight + (bannerVisible ? AdMobBannerSizeProvider::GetBannerHeightInPx(*OwnBox().RootCanvas()) : 0);
    auto& layoutElement = Owner().Require<LayoutElement>();
    layoutElement.SetMinHeight(height);
    layoutElement.SetPreferredHeight(height);
}

void AdMobBannerTransformSize::Apply(bool bannerVisible) {
    const float banner = bannerVisible ? AdMobBannerSizeProvider::GetBannerHeightInCanvasPx() : 0;
    OwnBox().SetSize(Axis::Vertical, minHeight + banner);
}

} // namespace UI::Ads

void ChangeWithSafeZoneWithoutBanner::OnCreate() {
    Ads::AdsManager::BannerVisibilityChanged().Add(this, &ChangeWithSafeZoneWithoutBanner::OnBannerVisibilityChanged);
}

void ChangeWithSafeZoneWithoutBanner::OnBannerVisibilityChanged(bool visible) {
    // The component switches off its own node, so the event must still reach it there, or the node
    // would not come back.
    Owner().SetActive(!visible);
}
