/*
 * Small text helpers: one changes the text itself, the others treat it as a URL, a path or file
 * content and lean on Platform::Uri and URLManager.
 */
#include "Foundation/Utility/StringExtension.h"

#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Strings.h"

#include <algorithm>
#include <locale>

namespace Utility::StringExtension {

Platform::Uri AsUri(std::string_view url) {
    if (const std::optional<Platform::Uri> absolute = Platform::Uri::Parse(url))
        return *absolute;
    return Platform::Uri("https://placeholder.invalid/").Resolve(url);
}

std::string CapitalizeFirst(std::string_view text) {
    // The one locale that is always installed and knows the letters of every script.
    static const std::locale UNICODE("C.UTF-8");
    // Decoded first, because a letter outside ASCII takes several bytes in UTF-8 and cannot be
    // mapped byte by byte.
    std::u32string letters = Platform::DecodeUtf8(text);
    const auto first = std::ranges::find_if(letters, [](char32_t c) { return !std::isspace(wchar_t(c), UNICODE); });
    // Text that is empty or all white space comes back unchanged.
    if (first != letters.end())
        *first = char32_t(std::toupper(wchar_t(*first), UNICODE));
    return Platform::EncodeUtf8(letters);
}

std::string GetFilenameFromUrl(std::string_view url, bool stripExtension) {
    const std::filesystem::path path = AsUri(url).LocalPath();
    return stripExtension ? path.stem() : path.filename();
}

std::string GetRelativePathTo(std::string_view path, std::string_view relativeTo) {
    return URLManager::GetRelativePath(path, relativeTo);
}

void WriteToFile(std::string_view text, const std::string& path) {
    URLManager::BytesToFile(Platform::AsBytes(text), path);
}

} // namespace Utility::StringExtension
