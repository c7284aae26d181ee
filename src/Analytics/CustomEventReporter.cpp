/*
 * Fans each game event out to the log and to up to three sinks: the replaceable statistics API,
 * TilvoAnalyticsManager and LTVClientManager. Which sinks hear of an event differs from method to
 * method, so a new event has to choose its own. The statistics sink is held in global state and
 * looked up anew for each event, while the other two are reached through static calls.
 */
#include "Analytics/CustomEventReporter.h"

#include "Analytics/LTVClientManager.h"
#include "Analytics/Statistic/IStatisticApi.h"
#include "Analytics/TilvoAnalyticsManager.h"
#include "Core/ApplicationSupport/NotificationManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Application.h"

namespace Analytics {

using Utility::Logs::DebugLog;

namespace {

// Starts with the mock, so events reported before SetStatisticApi still have an object to call.
struct StatisticSink {
    std::shared_ptr<Statistic::IStatisticApi> api = std::make_shared<Statistic::StatisticApiMock>();
};

// Dereferences without a check, so the pointer given to SetStatisticApi must not be null. The
// reference is meant for immediate use: replacing the sink may destroy the object behind it.
Statistic::IStatisticApi& Statistics() {
    return *Platform::Global<StatisticSink>().api;
}

// The tag is printed bare and the rest in quotes: picture "17" at position 3 in "cats" gives the
// tag followed by "17", "3","cats".
void LogPictureEvent(std::string_view tag, std::string_view picId, int position, std::string_view category) {
    DebugLog::LogFormat(R"({0}"{1}", "{2}","{3}")", tag, picId, position, category);
}

} // namespace

// Takes effect from the next event. Init is not repeated for the new sink, so set it before Init
// if it needs the company name.
void CustomEventReporter::SetStatisticApi(std::shared_ptr<Statistic::IStatisticApi> api) {
    Platform::Global<StatisticSink>().api = std::move(api);
}

void CustomEventReporter::Init() {
    const std::string& company = Platform::Application::Current().companyName;
    DebugLog::LogFormat(R"(CustomEventReporter.Init: "{0}")", company);
    Statistics().Init(company);
    LTVClientManager::Init();
}

// The source is "notification" if a notification payload is present, otherwise empty.
void CustomEventReporter::EventStart() {
    const std::string_view source =
        ApplicationSupport::NotificationManager::HasNotificationPayload() ? "notification" : "";
    DebugLog::LogFormat(R"(CustomEventReporter.EventStart: "{0}")", source);
    Statistics().EventStart(source);
}

void CustomEventReporter::EventNativeAds(std::string_view action, int pos, const NativeAdOffer& offer) {
    DebugLog::LogFormat(R"(CustomEventReporter.EventNativeAds: "{0}", "{1}", "{2}", "{3}", "{4}")", action, pos,
                        offer.name, offer.imagePath, offer.packageName);
    // The address comes from a server, and may be anything.
    std::string fileName;
    // If no file name can be read from the address, the name stays empty and the sinks are still
    // told of the event.
    Platform::Guarded([&] { fileName = URLManager::GetFileNameFromUrl(offer.imagePath); });

    Statistics().EventNativeAds(action, pos, offer.name, fileName, offer.packageName);
    // The package name comes before the file name here, the reverse of the call above. Both are
    // strings, so the compiler would not notice a swap.
    TilvoAnalyticsManager::EventNativeAds(action, pos, offer.name, offer.packageName, fileName);
    // This sink gets the whole image address rather than the file name cut from it.
    LTVClientManager::EventNativeAds(action, offer.imagePath, offer.packageName);
}

void CustomEventReporter::EventAds(std::string_view action, std::string_view network, std::string_view adsType,
                                   std::string_view imgFileName, std::string_view targetPkg) {
    DebugLog::LogFormat(R"(CustomEventReporter.EventAds: "{0}", "{1}", "{2}", "{3}", "{4}")", action, network, adsType,
                        imgFileName, targetPkg);
    Statistics().EventAds(action, network, adsType, imgFileName, targetPkg);
    // Guarded separately and placed last, so a failure here cannot keep the event from the
    // statistics sink.
    Platform::Guarded([&] { LTVClientManager::EventAds(action, network, adsType, imgFileName, targetPkg); });
}

// The statistics sink is not told of a start; of the picture events it receives only
// EventLevelEnd.
void CustomEventReporter::EventLevelStart(std::string_view picId, int position, std::string_view category) {
    LogPictureEvent("CustomEventReporter.EventLevelStart: ", picId, position, category);
    TilvoAnalyticsManager::EventPicture("EventLevelStart", picId, position, category);
    LTVClientManager::EventImageAction("PickImage", picId, category);
}

void CustomEventReporter::EventLevelEnd(std::string_view picId, int position, std::string_view category,
                                        std::int64_t timeSec) {
    LogPictureEvent("CustomEventReporter.EventLevelEnd: ", picId, position, category);
    // The one place where the time spent is passed on; the two sinks below learn only that the
    // picture was closed.
    Statistics().EventLevelEnd(picId, timeSec, position);
    TilvoAnalyticsManager::EventPicture("EventLevelEnd", picId, position, category);
    LTVClientManager::EventImageAction("CloseImage", picId, category);
}

void CustomEventReporter::EventLevelComplete(std::string_view picId, int position, std::string_view category) {
    LogPictureEvent("CustomEventReporter.EventLevelComplete: ", picId, position, category);
    TilvoAnalyticsManager::EventPicture("EventLevelComplete", picId, position, category);
    LTVClientManager::EventImageAction("CompleteImage", picId, category);
}

// Goes to the log and LTVClientManager alone.
void CustomEventReporter::EventLevelShow(std::string_view picId, int position, std::string_view category) {
    LogPictureEvent("CustomEventReporter.EventLevelShow: ", picId, position, category);
    LTVClientManager::EventImageAction("ShowImage", picId, category);
}

void CustomEventReporter::EventCategoryOpen(std::string_view category) {
    DebugLog::LogFormat(R"(CustomEventReporter.EventCategoryOpen: "{0}")", category);
    TilvoAnalyticsManager::EventCategoryOpen(category);
}

} // namespace Analytics
