/*
 * Text helpers that work on bytes, UTF-8 conversion both ways, and readable names of C++ types.
 * Case changes and comparisons go through LowerLetter() and UpperLetter(), which leave bytes
 * outside A-Z and a-z alone. DecodeUtf8() and IsUtf8() share DecodeOne(), so they agree on what is
 * malformed.
 */
#include "Platform/Runtime/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Platform {

namespace {

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

int AlphabeticalRank(char c) {
    const auto byte = static_cast<unsigned char>(LowerLetter(c));
    const bool isLetter = (byte >= 'a' && byte <= 'z') || byte >= 0x80;
    const bool isDigit = byte >= '0' && byte <= '9';
    // The steps of 256 exceed any byte, so the groups cannot overlap: '_' ranks 95, '7' 256 + 55 =
    // 311, 'a' and 'A' both 512 + 97 = 609. Bytes of non-ASCII characters count as letters after
    // z.
    return (isLetter ? 512 : isDigit ? 256 : 0) + byte;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without advancing, so the text is then returned
    // unchanged. Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

int CompareAlphabetically(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, AlphabeticalRank, AlphabeticalRank);
    if (inA != a.end() && inB != b.end())
        return AlphabeticalRank(*inA) - AlphabeticalRank(*inB);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return b.compare(a); // Lower-case letters have the higher codes.
}

namespace {

/// The code point that starts at `i`, which moves past it; none if the sequence there is malformed.
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    const int following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A9 gives 3 here,
    // then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> following);
    int read = 0;
    // Stops before a byte that does not continue the sequence, so that byte is decoded on its own
    // next.
    for (; read < following && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
        code = code << 6 | (text[i++] & 0x3F);
    // A stray continuation byte, or a lead from 0xF8 up, has no following bytes and a code below
    // 0x40, so this bound refuses it along with overlong forms.
    const char32_t smallest = following == 3 ? 0x10000 : following == 2 ? 0x800 : 0x80;
    const bool valid = read == following && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? std::optional(code) : std::nullopt;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string result;
    for (std::size_t i = 0; i < text.size();)
        result += DecodeOne(text, i).value_or(REPLACEMENT);
    return result;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (static_cast<unsigned char>(text[i]) < 0x80) // Most text is ASCII, and this is on the way of every document.
            ++i;
        else if (!DecodeOne(text, i))
            return false;
    return true;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // Only the low byte survives the cast to char: 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0.
        // So 0x20AC becomes E2 82 AC.
        const unsigned leadMark = following ? 0xFF80 >> following : 0;
        result += char(leadMark | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            result += char(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

std::string TypeName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first '<' skips dots in template arguments: "A.B<C.D>" gives
    // "B<C.D>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Platform
