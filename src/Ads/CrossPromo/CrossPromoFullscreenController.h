#pragma once

#include "Ads/AbstractAdsController.h"

namespace Ads::CrossPromo {

/// The full-screen creatives as a source. It keeps one picture loaded ahead on the FullscreenCreativeBehaviour. A
/// closed creative completes the caller, tapped or not.
class CrossPromoFullscreenController final : public AbstractAdsController {
public:
    using IAdsController::Show;
    static constexpr std::string_view ALIAS = "crosspromo";
    /// How many pictures one request tries. Two broken ones could otherwise take turns for ever.
    static constexpr int MAX_ATTEMPTS = 5;

    /// Throws if no scene has made the FullscreenCreativeBehaviour.
    CrossPromoFullscreenController();

    [[nodiscard]] std::string_view Alias() const override { return ALIAS; }
    [[nodiscard]] bool Available() const override;
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

private:
    [[nodiscard]] bool IsImplementationReady() const override;
    bool RequestNewAd() override;
    void ReportEvent(std::string_view action, std::string_view adsType, std::string_view image,
                     std::string_view package) const override;

    bool PrepareCreative();
    void OnCreativeFailedToLoad();
    void OnCreativeClicked();
    void OnCreativeClosed();

    int attemptsLeft = 0;
};

} // namespace Ads::CrossPromo
