// Dates and time spans to and from text.

#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Platform {

namespace {

// Parsing finds names by their first three letters, which must stay unique within each table.
constexpr std::array<std::string_view, 12> MONTH_NAMES{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DAY_NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

/// A run of one field letter, or else one character that stands for itself.
struct PatternToken {
    char letter;
    std::size_t length; ///< 0 for a literal.
};

// Splits a pattern into fields and literals: "d.hh" gives a d of length 1, a literal dot and an h
// of length 2. Quotes are dropped and make what they enclose literal, up to the end if none closes
// them. A backslash does so for the next character, even a quote. A literal never starts a run, so
// after an escaped h a plain h begins its own field.
std::vector<PatternToken> Tokenize(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<PatternToken> tokens;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'')
            quoted = !quoted;
        else if (c == '\\' && i + 1 < pattern.size())
            tokens.push_back({pattern[++i], 0});
        else if (quoted || fieldLetters.find(c) == std::string_view::npos)
            tokens.push_back({c, 0});
        else if (!tokens.empty() && tokens.back().letter == c && tokens.back().length > 0)
            ++tokens.back().length;
        else
            tokens.push_back({c, 1});
    }
    return tokens;
}

std::string Padded(int value, std::size_t length) {
    // The sign is dropped, so a caller that wants one writes it itself. The length is a minimum:
    // 123 at length 2 stays "123".
    return fmt::format("{:0{}}", std::abs(value), length);
}

std::string NameOrAbbreviation(std::string_view name, std::size_t length) {
    // Three letters ask for the abbreviation, more for the full name.
    return std::string(length == 3 ? name.substr(0, 3) : name);
}

std::string SpanField(TimeSpan span, PatternToken token) {
    // A literal switches on 0, so that an escaped 'd' reaches the default and is not taken for the
    // days.
    switch (token.length ? token.letter : 0) {
    case 'd': return Padded(span.Days(), token.length);
    case 'h':
    case 'H': return Padded(span.Hours(), token.length);
    case 'm': return Padded(span.Minutes(), token.length);
    case 's': return Padded(span.Seconds(), token.length);
    // The fraction is padded to seven digits before it is cut, which keeps its leading zeros: 500
    // ticks are "0000500", and "ff" shows "00". It is cut, not rounded.
    case 'f': return Padded(int(span.Ticks() % TimeSpan::TICKS_PER_SECOND), 7).substr(0, token.length);
    default: return {token.letter};
    }
}

// Handles the fields that need the calendar or a 12-hour clock; the rest, literals included, goes
// to SpanField with the time of day.
std::string DateField(DateTime date, PatternToken token) {
    const std::size_t length = token.length;
    switch (length ? token.letter : 0) {
    case 'y': return Padded(length <= 2 ? date.Year() % 100 : date.Year(), length);
    case 'M':
        return length <= 2 ? Padded(date.Month(), length) : NameOrAbbreviation(MONTH_NAMES[date.Month() - 1], length);
    case 'd': return length <= 2 ? Padded(date.Day(), length) : NameOrAbbreviation(DAY_NAMES[date.DayOfWeek()], length);
    // Hours run from 12 through 1 to 11: 0 and 12 both give 12, and 13 gives 1.
    case 'h': return Padded((date.Hour() + 11) % 12 + 1, length);
    default: return SpanField(date.TimeOfDay(), token);
    }
}

/// The value of a text of nothing but digits, if it is at most `largest`.
std::optional<int> Digits(std::string_view text, int largest = INT32_MAX) {
    const bool onlyDigits = text.find_first_not_of("0123456789") == std::string_view::npos;
    const std::optional<int> value = onlyDigits ? ParseNumber<int>(text) : std::nullopt;
    // An empty optional compares below any number, so a failed parse passes this test and is
    // returned empty.
    return value <= largest ? value : std::nullopt;
}

/// The position, from 1, of the name with that three-letter abbreviation.
template <std::size_t N>
std::optional<int> FindAbbreviation(const std::array<std::string_view, N>& names, std::string_view text) {
    // The match is exact, including case.
    const auto found = std::ranges::find(names, text, [](std::string_view name) { return name.substr(0, 3); });
    return found == names.end() ? std::nullopt : std::optional(int(found - names.begin()) + 1);
}

} // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The default form is built from calls with patterns of their own, so the recursion ends
    // there. Days and fraction appear only when they are not zero: 26.5 hours give "1.02:30:00".
    // The minus goes in front once, as the fields have no sign.
    if (pattern.empty())
        return (ticks < 0 ? "-" : "") + (Days() ? ToString("d.") : "") + ToString("hh:mm:ss") +
               (ticks % TICKS_PER_SECOND ? ToString(".fffffff") : "");
    std::string text;
    for (const PatternToken token : Tokenize(pattern, "dhmsf"))
        text += SpanField(*this, token);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // One day less than fits leaves room for the hours and smaller parts, so the total cannot
    // overflow.
    constexpr int MOST_DAYS = int(INT64_MAX / TICKS_PER_DAY) - 1;
    text = Trim(text);
    const bool negative = text.starts_with('-');
    // The flag counts as 1 here and skips the minus.
    const std::vector<std::string_view> parts = Split(text.substr(negative), ':');
    // A dot in the first part separates days from hours, and one in the third separates seconds
    // from their fraction. So "5" is five days, "2:30" is hours and minutes, and "1.02:03:04.5"
    // has everything.
    const std::vector<std::string_view> head = Split(parts[0], '.');
    const std::vector<std::string_view> tail = Split(parts.size() == 3 ? parts[2] : "0", '.');
    const bool daysOnly = parts.size() == 1;
    if (parts.size() > 3 || head.size() > (daysOnly ? 1 : 2) || tail.size() > 2)
        return std::nullopt;

    const std::string_view fractionDigits = tail.size() == 2 ? tail[1] : "0";
    const auto days = Digits(daysOnly || head.size() == 2 ? head[0] : "0", MOST_DAYS);
    const auto hours = Digits(daysOnly ? "0" : head.back(), 23);
    const auto minutes = Digits(daysOnly ? "0" : parts[1], 59);
    const auto seconds = Digits(tail[0], 59);
    // Zeros on the right turn the digits into ticks: "5" becomes 5000000, half a second, and "05"
    // becomes 0500000.
    const auto fraction = Digits(fmt::format("{:0<7}", fractionDigits));
    if (!days || !hours || !minutes || !seconds || !fraction || fractionDigits.size() > 7)
        return std::nullopt;
    const std::int64_t total = *days * TICKS_PER_DAY + *hours * TICKS_PER_HOUR + *minutes * TICKS_PER_MINUTE +
                               *seconds * TICKS_PER_SECOND + *fraction;
    return TimeSpan(negative ? -total : total);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternToken token : Tokenize(pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern, "yMdHhmsf"))
        text += DateField(*this, token);
    return text;
}

// Reads fixed widths: a numeric field takes as many digits as it has letters, so "yyyy-MM-dd"
// refuses "2024-3-05", where the month would be "3-". The letters h and f are no fields here and
// must appear in the text as they are.
std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    constexpr std::string_view FIELDS = "yMdHms";
    // In the order of FIELDS, which indexes it below. Fields that the pattern leaves out keep
    // these values: 1 January of year 1, at midnight.
    std::array values{1, 1, 1, 0, 0, 0};
    for (const auto [letter, length] : Tokenize(pattern, FIELDS)) {
        const std::size_t width = std::max<std::size_t>(length, 1);
        if (text.size() < width)
            return std::nullopt;
        const std::string_view piece = text.substr(0, width);
        text.remove_prefix(width);

        if (length == 0) {
            if (piece[0] != letter)
                return std::nullopt;
        } else if (letter == 'd' && length == 3) {
            // The name of a day only has to exist; it is not compared with the date.
            if (!FindAbbreviation(DAY_NAMES, piece))
                return std::nullopt;
        } else {
            const auto value = letter == 'M' && length == 3 ? FindAbbreviation(MONTH_NAMES, piece) : Digits(piece);
            // A field that could not be read becomes -1 and is left to the constructor below to
            // refuse with out_of_range, like a day that its month does not have.
            values[FIELDS.find(letter)] = value.value_or(-1);
        }
    }
    // Text left over after the pattern makes the whole parse fail.
    if (!text.empty())
        return std::nullopt;
    try {
        return DateTime(values[0], values[1], values[2], values[3], values[4], values[5]);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace Platform
