/*
 * Registers a statistics class on the bridge whose methods accept their arguments and do nothing
 * with them.
 */
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/JavaStandIns.h"

namespace Platform {

void AddStatisticsClasses(JavaBridge& bridge) {
    using Text = std::string;
    // Being variadic, one lambda serves every signature below; the template arguments give each
    // method its own.
    const auto ignore = [](const auto&...) {};

    JavaObject& statistics = bridge.AddClass("com.fernwick.stats.StatisticApi");
    statistics.Define<JavaRef, Text, Text>("init", ignore);
    statistics.Define<Text>("eventStart", ignore);
    statistics.Define<Text, std::int32_t, Text, Text, Text>("eventNativeAds", ignore);
    statistics.Define<Text, Text, Text, Text, Text>("eventAds", ignore);
    statistics.Define<Text, std::int64_t, std::int32_t>("eventLevelEnd", ignore);
}

} // namespace Platform
