/*
 * Tests the conversion between dates and Unix time and the wording of time spans. The conversions
 * are checked at both ends of the date range, where bad input has to be refused.
 */
#include "Foundation/Utility/Time.h"

#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

using Platform::DateKind;
using Platform::DateTime;
using Platform::TimeSpan;

TEST(UnixTime, DropsFractionsAndIgnoresTheTimeZone) {
    Testing::TestEngine engine;
    engine.GameClock().SetUtcOffset(TimeSpan::FromHours(3));
    // Local 03:01:00.9 at an offset of three hours is 00:01:00.9 UTC, hence 60 whole seconds.
    engine.GameClock().SetLocalTime(DateTime(1970, 1, 1, 3, 1, 0).AddSeconds(0.9));
    EXPECT_EQ(Time::UnixTimeNow(), 60);

    // The offset is not added to the result; the date is merely marked as local.
    EXPECT_EQ(Time::ParseLocalUnixTime(86'400), DateTime(1970, 1, 2));
    EXPECT_EQ(Time::ParseLocalUnixTime(0).Kind(), DateKind::Local);
    EXPECT_EQ(Time::ParseUnixTime(0).Kind(), DateKind::Utc);
    EXPECT_EQ(Time::ParseUnixTimeMillis(-1000), DateTime(1969, 12, 31, 23, 59, 59));
}

TEST(UnixTime, RefusesWhatIsNoDateInsteadOfOverflowing) {
    EXPECT_EQ(Time::ParseUnixTime(253'402'300'799).Year(), 9999);
    // The first value is one second past the end of year 9999, the last moment accepted above.
    for (const std::int64_t secs : {253'402'300'800L, 1'700'000'000'000L, 1'844'674'407'371L, INT64_MAX, INT64_MIN})
        EXPECT_THROW(Time::ParseLocalUnixTime(secs), std::out_of_range) << secs;
    // NaN fails every ordered comparison, so a check for "too small or too large" would let it
    // through. The last value lies more than 2,200 years before 1970, ahead of year 1.
    for (const double millis : {std::nan(""), 1e300, -7e13}) {
        EXPECT_FALSE(Time::TryParseUnixTimeMillis(millis));
        EXPECT_THROW(Time::ParseUnixTimeMillis(millis), std::out_of_range);
    }
}

TEST(TimeSpanText, RoundsUpInDaysOrHours) {
    // The unit is chosen before rounding: 23.5 hours stay "24 hours", while 26 hours become 2
    // days. Rounding goes upwards, so -2.5 gives -2, and the plural is used only above one.
    const std::pair<double, const char*> cases[] = {{26, "2 days"},  {24, "1 day"}, {23.5, "24 hours"},
                                                    {0.5, "1 hour"}, {0, "0 hour"}, {-2.5, "-2 hour"}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(Time::TimeSpanToString(TimeSpan::FromHours(hours)), text);
}

} // namespace
} // namespace Utility
