#pragma once

namespace Platform {
class Canvas;
}

namespace UI::Ads {

/// How high the banner is on this screen.
struct AdMobBannerSizeProvider {
    static float BannerHeightInDP();
    /// In the units of that canvas.
    static float GetBannerHeightInPx(const Platform::Canvas& canvas);
    /// In pixels of the screen, whatever the name says.
    static float GetBannerHeightInCanvasPx();
};

} // namespace UI::Ads
