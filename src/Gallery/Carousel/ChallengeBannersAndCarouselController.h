#pragma once

#include "Gallery/Carousel/CarouselBuilder.h"
#include "Gallery/Challenges/WeeklyChallengeBanner.h"
#include "Gallery/Menu/BottomNavigation.h"

namespace UI::MainMenu {

/// Fills the weekly banner or the carousel, whichever is due, and brings a reward into the gallery.
class ChallengeBannersAndCarouselController : public Platform::Component {
public:
    Platform::Handle<CarouselBuilder> carouselBuilder;
    Platform::Handle<WeeklyChallengeBanner> weeklyBanner;
    Platform::Handle<GalleryHeaderBuilder> headerBuilder;
    Platform::Handle<GridBuilder::MultiGridBuilder> gridBuilder;
    Platform::Handle<MainMenuBottomNavBlockSwitcher> bottomNavPanel;

private:
    void OnCreate() override;
    void OnPeriodStarted();
    void OnPeriodFinished(bool isGivenRewards, std::uint32_t pageId);
    Platform::Routine ShowReward();
    void UpdateCarousel();
};

} // namespace UI::MainMenu
