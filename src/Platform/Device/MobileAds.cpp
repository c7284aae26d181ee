#include "Platform/Device/MobileAds.h"

#include "Platform/Device/AdOverlay.h"
#include "Platform/Device/History.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

bool FullscreenAd::CanShow() const {
    return !used && !MobileAds::Current().adsExpired;
}

void FullscreenAd::Show(Callback<const AdReward&> onRewarded) {
    const std::shared_ptr<FullscreenAd> self = shared_from_this();
    const MobileAds::Error error = CanShow() ? MobileAds::Current().showError : "The ad is no longer valid.";
    used = true;
    if (error)
        return Defer(Unowned([self, error] { self->FailedToShow.Raise(*error); }));

    const auto closed = [self, onRewarded](bool watched) {
        if (watched && self->rewardItem)
            Guarded([&] { onRewarded(*self->rewardItem); });
        self->Closed.Raise();
    };
    AdOverlay::Current().Present({"Ad network", rewardItem ? VIDEO_SECONDS : 0, Unowned(closed)});
    Defer(Unowned([self] { self->Opened.Raise(); }));
}

void BannerView::Load() {
    Remember(MobileAds::Current().requestedUnits, unitId);
    Defer({this, [this, error = MobileAds::Current().loadError] {
               if (error)
                   return LoadFailed.Raise(*error);
               loaded = true;
               SetHidden(hidden);
               Loaded.Raise();
           }});
}

void BannerView::Tap() {
    Defer({this, [this] { Opened.Raise(); }});
    Defer({this, [this] { Closed.Raise(); }});
}

void BannerView::SetHidden(bool value) {
    hidden = value;
    Handle<BannerView>& up = AdOverlay::Current().banner;
    if (loaded && !hidden)
        up = this;
    else if (up == this)
        up = nullptr;
}

void MobileAds::LoadInterstitial(std::string unitId, LoadCompletion completed) {
    Load(std::move(unitId), std::nullopt, std::move(completed));
}

void MobileAds::LoadRewarded(std::string unitId, LoadCompletion completed) {
    Load(std::move(unitId), AdReward{"Reward", 1}, std::move(completed));
}

void MobileAds::Load(std::string unitId, std::optional<AdReward> rewardItem, LoadCompletion completed) {
    Remember(requestedUnits, std::move(unitId));
    const auto ad = loadError ? nullptr : std::make_shared<FullscreenAd>(std::move(rewardItem));
    Defer(Unowned([completed = std::move(completed), ad, error = loadError] { completed(ad, error); }));
}

} // namespace Platform
