#pragma once

#include "Analytics/Statistic/IStatisticApi.h"

#include <memory>

namespace Platform {
class JavaObject;
}

namespace Statistic {

/// Forwards to the maker's Android statistics library; before Init() it does nothing. The game does not install it.
class StatisticApi final : public IStatisticApi {
public:
    void Init(Text publisherName) override;
    void EventStart(Text source) override;
    void EventNativeAds(Text action, int pos, Text title, Text imgFileName, Text targetPkg) override;
    void EventAds(Text action, Text network, Text adsType, Text imgFileName, Text targetPkg) override;
    void EventLevelEnd(Text picId, std::int64_t timeSec, int position) override;

private:
    std::shared_ptr<Platform::JavaObject> androidStatistic;
};

} // namespace Statistic
