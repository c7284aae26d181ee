#pragma once

#include <cstdint>
#include <string_view>

namespace Statistic {

/// A sink for the maker's usage statistics.
class IStatisticApi {
public:
    using Text = std::string_view;

    virtual ~IStatisticApi() = default;

    virtual void Init(Text publisherName) = 0;
    virtual void EventStart(Text source) = 0;
    virtual void EventNativeAds(Text action, int pos, Text title, Text imgFileName, Text targetPkg) = 0;
    virtual void EventAds(Text action, Text network, Text adsType, Text imgFileName, Text targetPkg) = 0;
    virtual void EventLevelEnd(Text picId, std::int64_t timeSec, int position) = 0;
};

/// The sink that the game runs with: it does nothing.
class StatisticApiMock final : public IStatisticApi {
public:
    void Init(Text) override {}
    void EventStart(Text) override {}
    void EventNativeAds(Text, int, Text, Text, Text) override {}
    void EventAds(Text, Text, Text, Text, Text) override {}
    void EventLevelEnd(Text, std::int64_t, int) override {}
};

} // namespace Statistic
