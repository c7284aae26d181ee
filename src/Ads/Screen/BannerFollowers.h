#pragma once

#include "Platform/Toolkit/Layout/LayoutElement.h"

namespace UI::Ads {

/// Makes an element higher by the banner's height while the banner is meant to be visible, loaded or not.
class AbstractBannerSpace : public Platform::BoxComponent {
protected:
    void OnStart() override;
    virtual void Apply(bool bannerVisible) = 0;

    float minHeight = 0; ///< As it was built.
};

/// For a cell of a column.
class AdMobBannerLayoutElement final : public AbstractBannerSpace {
public:
    using Requires = Platform::Components<Platform::Box, Platform::LayoutElement>;

private:
    void OnCreate() override;
    void Apply(bool bannerVisible) override;
};

/// For a box that no group lays out. It adds screen pixels, so it suits only a canvas that is not scaled.
class AdMobBannerTransformSize final : public AbstractBannerSpace {
private:
    void OnCreate() override { minHeight = OwnBox().Height(); }
    void Apply(bool bannerVisible) override;
};

} // namespace UI::Ads

/// Keeps its node active only while there is no banner.
class ChangeWithSafeZoneWithoutBanner final : public Platform::Component {
private:
    void OnCreate() override;
    void OnBannerVisibilityChanged(bool visible);
};
