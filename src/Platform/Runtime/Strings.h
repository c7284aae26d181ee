#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// These change and compare ASCII letters only, so UTF-8 passes unharmed.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Keeps empty pieces. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Orders as a dictionary does: punctuation, digits, then letters, with lower case first only to break a tie.
/// Returns a negative number, zero or a positive number.
int CompareAlphabetically(std::string_view a, std::string_view b);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// No overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The number that the whole text spells, blanks around it aside, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A class's name with dots, "Content.Page", and without its namespaces, "Page".
std::string TypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Platform
