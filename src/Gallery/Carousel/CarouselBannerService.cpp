/*
 * Turns the server's list of banners into the list of tiles to build. LoadConfig fills the
 * singleton's entries, and GetBannersData walks them afresh on each call, so a change in the
 * weekly schedule shows up without another load. Entries keep their order, and the weekly
 * countdown is added after them.
 */
#include "Gallery/Carousel/CarouselBannerService.h"

#include "Gallery/Challenges/WeeklyChallengesSystem.h"
#include "Platform/Storage/Json.h"

namespace CarouselBanner {

void CarouselBannerSettings::Fields(Platform::Archive& field) {
    field("category_name", CategoryAlias);
    field("pageid", PageId);
    field("banner_url", BannerUrl);
    field("disable", IsDisable);
}

std::string_view ToString(BannerType type) {
    constexpr std::array NAMES{"PopularCategory", "NewImage", "WeeklyChallenge"};
    return NAMES.at(std::size_t(type));
}

bool CarouselBannerService::LoadConfig(std::string_view json) {
    // The list is emplaced empty before parsing, so after a failure GetBannersData still finds a
    // list and can offer the weekly banner.
    auto& entries = Instance().bannerSettings.emplace();
    return Platform::Guarded([&] { entries = Platform::FromJson<std::vector<CarouselBannerSettings>>(json); });
}

std::vector<BannerBuilderData> CarouselBannerService::GetBannersData() {
    std::vector<BannerBuilderData> banners;
    if (!Instance().isInited || !Instance().bannerSettings)
        return banners;
    for (const CarouselBannerSettings& entry : *Instance().bannerSettings) {
        if (entry.IsDisable)
            continue;
        // An entry with both an alias and a page becomes a category banner; one with neither is
        // passed over.
        if (entry.IsCategory())
            banners.push_back(
                {.BannerType = BannerType::PopularCategory, .Alias = entry.CategoryAlias, .Url = entry.BannerUrl});
        else if (entry.IsNewImage())
            banners.push_back({.BannerType = BannerType::NewImage, .PageId = entry.PageId, .Url = entry.BannerUrl});
    }
    if (Challenges::WeeklyChallengesSystem::Instance()->NeedShowCarouselBanner())
        banners.push_back({.BannerType = BannerType::WeeklyChallenge});
    return banners;
}

} // namespace CarouselBanner
