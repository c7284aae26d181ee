#pragma once

#include "Analytics/EventParameters.h"

namespace Analytics {

/// The adapter for an engine's own analytics service. It is switched off: events are put together and go nowhere.
struct TilvoAnalyticsManager {
    static constexpr bool Enabled = false;

    static void Init() {}
    static void ToggleDataTracking(bool /*isOn*/) {}
    static void SendAnalyticsEvent(std::string_view /*eventName*/, const EventParameters& /*eventParameters*/) {}

    static void EventNativeAds(std::string_view action, int position, std::string_view title,
                               std::string_view packageName, std::string_view fileName);
    static void EventPicture(std::string_view eventName, std::string_view picId, int position,
                             std::string_view category);
    static void EventCategoryOpen(std::string_view category);
};

} // namespace Analytics
