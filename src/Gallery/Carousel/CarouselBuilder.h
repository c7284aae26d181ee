#pragma once

#include "Gallery/Carousel/Carousel.h"
#include "Gallery/Carousel/CarouselElements.h"
#include "Gallery/Grid/MultiGridBuilder.h"
#include "Gallery/Tabs/GalleryHeaderBuilder.h"

namespace UI::MainMenu {

/// Gives the carousel its tiles and dots, and leads a tapped banner into the gallery.
class CarouselBuilder : public Platform::Component {
public:
    /// Twice the width at which a banner is shown.
    static constexpr int MAX_BANNER_IMAGE_SIDE = 2048;
    /// Each keeps its picture while the gallery is shown, so the rest of a longer list is left out.
    static constexpr std::size_t MAX_BANNERS = 10;

    Platform::Handle<MainMenu::Carousel> Carousel;
    Platform::Handle<GalleryHeaderBuilder> galleryHeaderBuilder;
    Platform::Handle<GridBuilder::MultiGridBuilder> gridBuilder;
    Platform::Template<CarouselElementSimpleImage> imageTemplate;
    Platform::Template<CarouselElementChallenge> challengeTemplate;
    Platform::Template<> dotTemplate;
    /// The countdown tile, if there is one.
    Platform::Handle<CarouselElementChallenge> WeeklyChallengesBanner;

    /// Replaces all tiles. Without banners it hides the carousel.
    void SetupBanners(const std::vector<CarouselBanner::BannerBuilderData>& banners);
    [[nodiscard]] bool IsBuilded() const { return isBuilded; }

private:
    void AddImageTile(const CarouselBanner::BannerBuilderData& banner);
    void OnClickedBannerHandler(const CarouselBanner::BannerBuilderData& data);

    bool isBuilded = false;
};

} // namespace UI::MainMenu
