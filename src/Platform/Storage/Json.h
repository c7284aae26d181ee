#pragma once

#include "Platform/Storage/Archive.h"

#include <string>
#include <string_view>

namespace Platform {

enum class JsonStyle { Compact, Indented };

/// Throws a DataError whose message begins "JSON". Nesting is bounded.
Value ParseJson(std::string_view text);
std::string PrintJson(const Value& value, JsonStyle style = JsonStyle::Compact);

/// T is anything that an Archive can carry: a record, a std::vector of them, a map. Empty text and `null` are errors.
template <class T>
T FromJson(std::string_view text) {
    return FromValue<T>(ParseJson(text));
}

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    return PrintJson(ToValue(record), style);
}

} // namespace Platform
