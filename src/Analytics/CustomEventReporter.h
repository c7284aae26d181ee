#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Statistic {
class IStatisticApi;
}

namespace Analytics {

/// What analytics learn of a cross-promotion offer.
struct NativeAdOffer {
    std::string_view name;
    std::string_view imagePath;
    std::string_view packageName;
};

/// The one place where the game reports what the player does and which ads were seen or tapped. Every event is logged
/// and handed to the sinks; no call waits, and none fails towards its caller.
///
/// In the picture events `picId` is the page id in decimal, `position` the index of its tile in the gallery and
/// `category` the alias of its book.
class CustomEventReporter {
public:
    static constexpr bool Enabled = true;

    /// May run again. Events before the first call do not reach the analytics server.
    static void Init();
    static void EventStart();

    /// `action` is CustomEvent::AD_VIEW or AD_CLICK.
    static void EventNativeAds(std::string_view action, int pos, const NativeAdOffer& offer);
    static void EventAds(std::string_view action, std::string_view network, std::string_view adsType,
                         std::string_view imgFileName, std::string_view targetPkg);

    static void EventLevelStart(std::string_view picId, int position, std::string_view category);
    static void EventLevelEnd(std::string_view picId, int position, std::string_view category, std::int64_t timeSec);
    static void EventLevelComplete(std::string_view picId, int position, std::string_view category);
    static void EventLevelShow(std::string_view picId, int position, std::string_view category);
    static void EventCategoryOpen(std::string_view category);

    /// Replaces the statistics sink, which at first is one that does nothing.
    static void SetStatisticApi(std::shared_ptr<Statistic::IStatisticApi> api);
};

} // namespace Analytics
