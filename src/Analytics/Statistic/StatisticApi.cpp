/*
 * Calls a Java class through the bridge, by method name. Init() looks the class up and keeps it in
 * androidStatistic; the event methods test that pointer, so an event raised before Init() is
 * dropped, not kept for later.
 */
#include "Analytics/Statistic/StatisticApi.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Device/JavaBridge.h"

namespace Statistic {

using namespace Platform;
using std::string;

void StatisticApi::Init(Text publisherName) {
    JavaBridge& bridge = JavaBridge::Current();
    // A second Init() reuses the class already found, but still calls "init" again with the
    // publisher name it is given. Should the lookup throw, the pointer stays null and events go on
    // being ignored.
    if (!androidStatistic)
        androidStatistic = bridge.FindClass("com.fernwick.stats.StatisticApi");
    // The application context lives as long as the process, whereas an activity can be destroyed
    // earlier.
    const auto context = bridge.CurrentActivity()->Call<JavaRef>("getApplicationContext");
    androidStatistic->Call("init", context, string(publisherName),
                           ApplicationSupport::ApplicationSettingsProvider::Current().statisticsURL);
}

void StatisticApi::EventStart(Text source) {
    if (androidStatistic)
        androidStatistic->Call("eventStart", string(source));
}

void StatisticApi::EventNativeAds(Text action, int pos, Text title, Text imgFileName, Text targetPkg) {
    if (androidStatistic)
        androidStatistic->Call("eventNativeAds", string(action), pos, string(title), string(imgFileName),
                               string(targetPkg));
}

void StatisticApi::EventAds(Text action, Text network, Text adsType, Text imgFileName, Text targetPkg) {
    if (androidStatistic)
        androidStatistic->Call("eventAds", string(action), string(network), string(adsType), string(imgFileName),
                               string(targetPkg));
}

void StatisticApi::EventLevelEnd(Text picId, std::int64_t timeSec, int position) {
    if (androidStatistic)
        androidStatistic->Call("eventLevelEnd", string(picId), timeSec, position);
}

} // namespace Statistic
