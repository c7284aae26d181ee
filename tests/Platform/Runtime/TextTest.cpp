/*
 * Checks the text side of the runtime: number and date patterns, time spans, UTF-8, sorting,
 * rounding and a map that remembers its order. Most tests are tables of an input and the exact
 * result. Bad input has a defined outcome throughout, but it differs: Format throws, parsing
 * returns nothing, and the decoder and the math functions give a substitute value.
 */
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Runtime/OrderedMap.h"
#include "Platform/Runtime/Strings.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Format, WritesNumbersAndDates) {
    const DateTime date(2024, 3, 5, 7, 8, 9);
    // Halves are rounded away from zero, so 2.5 gives 3 and 999.5 gives 1,000, and a value that
    // rounds to zero loses its minus sign. A width after the comma pads on the left, or on the
    // right if negative. Of 25.5 hours, hh shows only the hour within the day, 01.
    const std::pair<std::string, std::string_view> rows[] = {
        {Format("{0:0.0} ms ({1:0.} fps)", 16.666f, 59.9f), "16.7 ms (60 fps)"},
        {Format("{0:00}:{1:00} {2:D3} {3:x2}", 5, -1, 42, 11), "05:-01 042 0b"},
        {Format("{0:#,0} {1:#,0} {2:#,0}", 1234567, 0, 999.5), "1,234,567 0 1,000"},
        {Format("{0} {1} {2} {3}", 1000.0f, 0.1f, INT64_MAX, NAN), "1000 0.1 9223372036854775807 NaN"},
        {Format("{0:0.##} {1:F2} {2:0}", 1.5, -0.001, 2.5), "1.5 0.00 3"},
        {Format("{{{0}}} {1,3}|{1,-3}|", true, "a"), "{True}   a|a  |"},
        {Format("{0:yyyy-MM-dd HHmmss}, {0:d MMM}, {0}", date), "2024-03-05 070809, 5 Mar, 03/05/2024 07:08:09"},
        {Format("{0} {0:hh\\:mm\\:ss}", TimeSpan::FromHours(25.5)), "1.01:30:00 01:30:00"},
    };
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesAMalformedPattern) {
    // One argument is passed, so {1} is already out of range.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{x}", "{-1}"})
        EXPECT_THROW(Format(pattern, 0), std::invalid_argument) << pattern;
}

TEST(TimeSpan, ParsesOnlyWhatFits) {
    // A number alone means days, and a dot must be followed by a time. Hours stop at 23, days are
    // set off by a dot and not a colon, and 99999999 days are too many for the tick count.
    const std::pair<const char*, const char*> rows[] = {
        {"18", "18.00:00:00"}, {" 18:30 ", "18:30:00"}, {"-1.02:03:04.5", "-1.02:03:04.5000000"},
        {"24:00", "none"},     {"1.5", "none"},         {"99999999", "none"},
        {"", "none"},          {"1:2:3:4", "none"},
    };
    for (const auto& [text, expected] : rows) {
        const auto span = TimeSpan::Parse(text);
        EXPECT_EQ(span ? span->ToString() : "none", expected) << text;
    }
}

TEST(DateTime, SpansYearOneToNineThousandAndNoFurther) {
    // A tick is 100 ns, counted from the start of year one: 719,162 days of 864,000,000,000 ticks
    // each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToString("ddd yyyy-MM-dd"), "Fri 9999-12-31");
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW((void)DateTime::Max().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::overflow_error);

    EXPECT_EQ(DateTime::Parse("20240229", "yyyyMMdd"), DateTime(2024, 2, 29));
    // No leap year, one digit too few, one too many, separators the pattern lacks, and nothing at
    // all: the text must match the pattern in full.
    for (const char* text : {"20230229", "2024229", "202402290", "2024-2-9", ""})
        EXPECT_EQ(DateTime::Parse(text, "yyyyMMdd"), std::nullopt) << text;
}

TEST(DateTime, LocalTimeFollowsTheClocksZone) {
    const DateTime local(2024, 1, 1, 3);
    // The engine sets the clock and its zone. Three in the morning at nine hours ahead is 18:00
    // UTC on the day before, here in the year before.
    Testing::TestEngine engine({.now = local, .utcOffset = TimeSpan::FromHours(9)});
    EXPECT_EQ(DateTime::Now(), local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2023, 12, 31, 18));
    EXPECT_EQ(local.ToUtc(), DateTime::UtcNow());
}

TEST(Strings, Utf8RoundTripsAndDamageBecomesReplacementCharacters) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ€😀")), "aЖ€😀");
    // A stray continuation byte, a sequence cut short and an overlong one each give one
    // replacement character. The literals are split because a and b are hex digits and would be
    // read as part of the escape before them.
    EXPECT_TRUE(DecodeUtf8("\x80"
                           "a\xE2\x82"
                           "b\xC0\xAF") == U"\uFFFDa\uFFFDb\uFFFD");
}

TEST(Strings, AlphabeticalOrderIgnoresCaseUntilATie) {
    // Signs come before digits and digits before letters. Only when two words are otherwise equal
    // does case decide, lower case first.
    std::vector<std::string> words{"Birds", "birds", "animals", "bird", "10", "_x"};
    std::ranges::sort(words, [](const auto& a, const auto& b) { return CompareAlphabetically(a, b) < 0; });
    EXPECT_THAT(words, testing::ElementsAre("_x", "10", "animals", "bird", "birds", "Birds"));
}

TEST(Math, ToleratesCrossedBoundsAndNaN) {
    // With the lower bound above the upper one, a value below the lower bound gives that bound and
    // any other value above the upper bound gives the upper.
    EXPECT_EQ(Clamp(1, 5, 3), 5);
    EXPECT_EQ(Clamp(9, 5, 3), 3);
    EXPECT_EQ(Clamp01(NAN), 0);
    // Halves go to the even neighbour here, unlike in Format. NaN becomes 0, and a value that is
    // too large stops at the largest int.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(NAN), RoundToInt(1e30)}),
                testing::ElementsAre(0, 2, 0, INT32_MAX));
}

TEST(OrderedMap, KeepsInsertionOrderAcrossRemoval) {
    OrderedMap<int, char> map;
    // The value follows from the key, so -3 holds 'a'. It is read again after an earlier entry was
    // removed, to show that lookups still find entries that stood behind the gap.
    for (const int key : {-1, -2, 5, -3})
        map[key] = char('d' + key);
    EXPECT_FALSE(map.Add(5, 'x'));
    map.Remove(-2);
    EXPECT_THAT(std::vector(map.Keys().begin(), map.Keys().end()), testing::ElementsAre(-1, 5, -3));
    EXPECT_EQ(map.At(-3), 'a');
}

} // namespace
} // namespace Platform
