/*
 * Expands numbered placeholders in a pattern. FormatList() copies literal text and hands each
 * placeholder to FillPlaceholder(), which has ArgumentWriter write the argument by its type and
 * then pads it. A decimal number with a spec is first written plainly, then reshaped by Restyle()
 * to the NumberStyle read from that spec. A malformed placeholder comes back as an empty optional,
 * which FormatList() turns into an exception.
 */
#include "Platform/Runtime/Format.h"

#include "Platform/Runtime/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Platform {

namespace {

/// How a number is to be written.
struct NumberStyle {
    std::string_view prefix, suffix;
    std::size_t leastWholeDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
};

// The spec must not be empty; Styled() sees to that.
NumberStyle ReadNumberStyle(std::string_view spec) {
    const std::optional<std::uint8_t> count = ParseNumber<std::uint8_t>(spec.substr(1));
    // A pattern such as "00" gets in here too, since its tail parses as a number, but its first
    // character matches no case and it goes on below.
    if (count || spec.size() == 1) {
        const std::size_t decimals = count.value_or(2);
        switch (spec[0]) {
        case 'D':
        case 'd': return {.leastWholeDigits = count.value_or(1)};
        case 'F':
        case 'f': return {.leastDecimals = decimals, .mostDecimals = decimals};
        case 'N':
        case 'n': return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        default: break;
        }
    }
    // Splits a pattern into prefix, digit run and suffix: "~0.0# km" gives the prefix "~", one
    // whole digit, one to two decimals and the suffix " km".
    const std::size_t first = std::min(spec.find_first_of("0#"), spec.size());
    const std::size_t end = std::min(spec.find_first_not_of("0#,.", first), spec.size());
    const std::vector<std::string_view> halves = Split(spec.substr(first, end - first), '.');
    const std::string_view decimals = halves.size() > 1 ? halves[1] : "";
    return {.prefix = spec.substr(0, first),
            .suffix = spec.substr(end),
            .leastWholeDigits = std::size_t(std::ranges::count(halves[0], '0')),
            .leastDecimals = std::size_t(std::ranges::count(decimals, '0')),
            .mostDecimals = decimals.size(),
            .grouped = Contains(halves[0], ",")};
}

// "199" becomes "200", and "99" becomes "100", one digit longer at the front.
void AddOneToDigits(std::string& digits) {
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == digits.rend())
        digits.insert(0, "1");
    else
        ++*digit;
}

/// Works on the decimal digits, so that 2.5 rounds up as a reader expects.
std::string Restyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    const std::vector<std::string_view> halves = Split(plain.substr(negative), '.');
    std::string decimals(halves.size() > 1 ? halves[1] : "");
    // Keeps one decimal more than will be shown, padded with zeros if need be, to decide the
    // rounding. For 2.345 at two decimals the digits are "234" and the spare 5 makes them "235".
    decimals.resize(style.mostDecimals + 1, '0');

    std::string whole = std::string(halves[0]) + decimals.substr(0, style.mostDecimals);
    if (decimals.back() >= '5')
        AddOneToDigits(whole);
    // Tested after rounding, so that -0.001 at two decimals prints as "0.00" without a minus sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    // Counted from the end, because a carry may have added a digit: 9.99 at one decimal becomes
    // "100", which splits into "10" and "0".
    decimals = whole.substr(whole.size() - style.mostDecimals);
    whole.resize(whole.size() - style.mostDecimals);

    while (decimals.size() > style.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // A lone zero is dropped first, so that "#.##" writes 0.5 as ".5"; where a whole digit is
    // required, the padding puts it back.
    whole = fmt::format("{:0>{}}", whole == "0" ? "" : whole, style.leastWholeDigits);
    // Works from the right, so earlier commas do not shift later positions: "1234567", "1234,567",
    // "1,234,567".
    for (std::size_t end = whole.size(); style.grouped && end > 3; end -= 3)
        whole.insert(end - 3, ",");
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".",
                       decimals, style.suffix);
}

struct ArgumentWriter {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(DateTime date) const { return date.ToString(spec); }
    std::string operator()(TimeSpan span) const { return span.ToString(spec); }

    std::string operator()(std::integral auto number) const {
        if (!spec.starts_with('x') && !spec.starts_with('X'))
            return Styled(std::to_string(number));
        // The count is a least width: 10 gives "a" for "x" and "0a" for "x2".
        const std::string hex = fmt::format("{:0{}x}", number, ParseNumber<std::uint8_t>(spec.substr(1)).value_or(1));
        return spec[0] == 'X' ? ToUpper(hex) : hex;
    }

    std::string operator()(std::floating_point auto number) const {
        // These have no digits for Restyle() to work on, so the spec is ignored.
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        std::array<char, 400> buffer{}; // The smallest double has 324 decimals.
        // Without a precision this writes the shortest digits that read back as the same value. A
        // float is kept as a float here, so 0.1f gives "0.1".
        return Styled(
            {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr});
    }

    std::string Styled(const std::string& plain) const {
        return spec.empty() ? plain : Restyle(plain, ReadNumberStyle(spec));
    }

    std::string_view spec;
};

/// Writes "index[,width][:spec]"; none if it is not of that form or the argument is missing.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Only the first colon separates, so "0:HH:mm" has the spec "HH:mm".
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const std::vector<std::string_view> head = Split(placeholder.substr(0, colon), ',');
    const auto index = ParseNumber<std::size_t>(head[0]);
    const auto width = ParseNumber<std::int16_t>(head.size() > 1 ? head[1] : "0");
    if (!index || *index >= arguments.size() || !width)
        return std::nullopt;

    // Without a colon, colon + 1 would lie past the end and substr would throw.
    const std::string_view spec = placeholder.substr(std::min(colon + 1, placeholder.size()));
    const std::string text = std::visit(ArgumentWriter{spec}, arguments[*index].value);
    // A negative width pads on the right, a positive one on the left; longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool isBrace = c == '{' || c == '}';
        // A doubled brace is written once and its twin skipped, so "{{0}}" gives "{0}".
        if (!isBrace || pattern.substr(i + 1).starts_with(c)) {
            text += c;
            i += isBrace;
            continue;
        }
        // The first closing brace ends the placeholder, so a spec cannot contain one.
        const std::size_t close = pattern.find('}', i);
        const bool isPlaceholder = c == '{' && close != std::string_view::npos;
        const auto filled =
            isPlaceholder ? FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments) : std::nullopt;
        if (!filled)
            throw std::invalid_argument(fmt::format("The format \"{}\" is malformed, or needs more than {} arguments.",
                                                    pattern, arguments.size()));
        text += *filled;
        i = close;
    }
    return text;
}

} // namespace Platform
