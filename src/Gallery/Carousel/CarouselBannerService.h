#pragma once

#include "Foundation/Utility/AbstractSingleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace CarouselBanner {

/// One entry of the server's document.
struct CarouselBannerSettings {
    [[nodiscard]] bool IsCategory() const { return !CategoryAlias.empty(); }
    [[nodiscard]] bool IsNewImage() const { return PageId != 0; }
    void Fields(Platform::Archive& field);

    std::string CategoryAlias;
    std::uint32_t PageId = 0;
    std::string BannerUrl;
    bool IsDisable = false;
};

enum class BannerType { PopularCategory, NewImage, WeeklyChallenge };
std::string_view ToString(BannerType type);

/// One banner to build.
struct BannerBuilderData {
    CarouselBanner::BannerType BannerType = BannerType::PopularCategory;
    std::string Alias;
    std::uint32_t PageId = 0;
    std::string Url;
};

class CarouselBannerService : public Utility::AbstractSingleton<CarouselBannerService> {
public:
    /// Text that does not parse is logged, gives false and leaves no entries.
    static bool LoadConfig(std::string_view json);
    static void Init() { Instance().isInited = true; }
    /// None until both of those have run. The last one counts down to the next weekly challenge, if one is to come.
    static std::vector<BannerBuilderData> GetBannersData();

private:
    std::optional<std::vector<CarouselBannerSettings>> bannerSettings;
    bool isInited = false;
};

} // namespace CarouselBanner
