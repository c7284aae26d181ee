#pragma once

#include "Platform/Runtime/Handle.h"
#include "Platform/Toolkit/Box.h"

namespace Platform {
class IconImage;
class ImageBox;
struct PlaceholderAd;
class Text;
} // namespace Platform

namespace UI::Ads {

/// Draws the platform's AdOverlay: what an ads library would lay over the game on a phone. Like such an ad, a
/// fullscreen placeholder takes the back key for itself.
class PlaceholderAdsView : public Platform::BoxComponent {
public:
    static void CloseAd();
    static void TapBanner();

    Platform::Handle<Platform::Box> banner;
    Platform::Handle<Platform::Node> fullscreen;
    Platform::Handle<Platform::IconImage> symbol;
    Platform::Handle<Platform::Text> title;
    Platform::Handle<Platform::Text> network;
    Platform::Handle<Platform::Node> videoPanel;
    Platform::Handle<Platform::ImageBox> videoProgress;
    Platform::Handle<Platform::Text> videoStatus;
    Platform::Handle<Platform::Node> continueButton;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Draw(const Platform::PlaceholderAd& ad, float secondsLeft);
};

} // namespace UI::Ads
