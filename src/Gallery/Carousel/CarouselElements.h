#pragma once

#include "Gallery/Carousel/CarouselBannerService.h"
#include "Gallery/Challenges/ChallengeAsset.h"
#include "Gallery/Challenges/Countdown.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI::MainMenu {

/// A banner that is a picture from the server.
class CarouselElementSimpleImage : public Platform::Component {
public:
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::ImageBox> shadow;
    Platform::Handle<Platform::RawImage> image;
    Platform::Handle<Platform::Node> loadingIndicator;
    CarouselBanner::BannerBuilderData BannerData;
    Platform::Event<const CarouselBanner::BannerBuilderData&> OnClicked;

    /// Null gives it its loading look.
    void SetTexture(std::shared_ptr<Platform::GpuTexture> texture);

private:
    void OnCreate() override;
};

/// A banner that counts down to the next weekly challenge, in hours, minutes and seconds alone.
class CarouselElementChallenge : public Platform::Component {
public:
    std::array<Platform::Handle<Platform::Text>, 6> timeNumbers;
    Platform::Handle<Platform::Button> button;

    /// It is active exactly when there is a period.
    void Setup(const std::optional<Challenges::WeeklyChallengeServer>& next);
    void SetTimer(Platform::TimeSpan span);
    static void ShowChallengePopup();

private:
    void OnCreate() override { button->Clicked.Add(&ShowChallengePopup); }
    void OnUpdate() override;

    Challenges::Countdown countdown;
};

} // namespace UI::MainMenu
