#pragma once

namespace Ads {

/// The holder of the bottom banner.
class IBannerController {
public:
    virtual void RequestBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void Destroy() = 0;

protected:
    ~IBannerController() = default;
};

} // namespace Ads
