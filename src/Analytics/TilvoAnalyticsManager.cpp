/*
 * Packs the arguments of each event into named parameters and passes them to SendAnalyticsEvent(),
 * the one way out for them all.
 */
#include "Analytics/TilvoAnalyticsManager.h"

namespace Analytics {

// The package name comes before the file name here, the reverse of IStatisticApi::EventNativeAds.
// Both are string views, so a swapped pair compiles without complaint.
void TilvoAnalyticsManager::EventNativeAds(std::string_view action, int position, std::string_view title,
                                           std::string_view packageName, std::string_view fileName) {
    SendAnalyticsEvent("EventNativeAds", {{"actionWithAds", action},
                                          {"position", position},
                                          {"offerTitle", title},
                                          {"offerPackageName", packageName},
                                          {"offerFileName", fileName}});
}

// Unlike its neighbours, it takes the event's name from the caller.
void TilvoAnalyticsManager::EventPicture(std::string_view eventName, std::string_view picId, int position,
                                         std::string_view category) {
    SendAnalyticsEvent(eventName, {{"picId", picId}, {"position", position}, {"category", category}});
}

void TilvoAnalyticsManager::EventCategoryOpen(std::string_view category) {
    SendAnalyticsEvent("EventCategoryOpen", {{"category", category}});
}

} // namespace Analytics
