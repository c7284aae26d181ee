#pragma once

#include "Platform/Runtime/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// One argument of Format(): a number, boolean, text, date or time span, or anything that has a ToString() member or
/// a ToString(value) function in its namespace, which is how an enumeration prints its names.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::same_as<T, bool>)
            value = std::string(argument ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            value = std::string(1, argument);
        else if constexpr (std::signed_integral<T>)
            value = std::int64_t{argument};
        else if constexpr (std::unsigned_integral<T>)
            value = std::uint64_t{argument};
        else if constexpr (std::floating_point<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>)
            value = argument;
        else if constexpr (std::constructible_from<std::string, const T&>)
            value = std::string(argument);
        else if constexpr (requires { argument.ToString(); })
            value = std::string(argument.ToString());
        else
            value = std::string(ToString(argument));
    }

    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime, TimeSpan> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that may be known only at run time, whatever the locale: "{0}", "{0,-8}", "{0:0.0}", "{0:00}",
/// "{0:#,0}", "{1:D3}", "{0:F2}", "{0:x2}", "{0:yyyy-MM-dd}". A brace is written twice. Floats print in their shortest
/// form. Throws std::invalid_argument if the pattern is malformed or names a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace Platform
