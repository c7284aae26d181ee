/*
 * Gets the banner's height in density-independent pixels from the mobile ads library, and converts
 * it to screen pixels and then to canvas units.
 */
#include "Ads/Screen/AdMobBannerSizeProvider.h"

#include "Platform/Device/MobileAds.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Canvas.h"

namespace UI::Ads {

using namespace Platform;

namespace {

/// At this density a density-independent pixel is a pixel.
constexpr float BASE_DPI = 160;

float ScreenDpi() {
    const float dpi = Screen::Current().Dpi();
    // Without a known density, dp and pixels count as equal, which also avoids a division by zero.
    return dpi > 0 ? dpi : BASE_DPI;
}

} // namespace

float AdMobBannerSizeProvider::BannerHeightInDP() {
    // The screen's height is passed in dp: 2400 pixels at 480 dpi are 2400 * 160 / 480 = 800.
    return BannerView::HeightInDp(float(Screen::Current().size.y) * BASE_DPI / ScreenDpi());
}

float AdMobBannerSizeProvider::GetBannerHeightInPx(const Canvas& canvas) {
    return GetBannerHeightInCanvasPx() / canvas.ScaleFactor();
}

float AdMobBannerSizeProvider::GetBannerHeightInCanvasPx() {
    return ScreenDpi() * BannerHeightInDP() / BASE_DPI;
}

} // namespace UI::Ads
