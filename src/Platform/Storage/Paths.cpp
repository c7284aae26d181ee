/*
 * Joins and checks paths as text, without asking the file system; PathInside() puts each piece
 * between slashes through IsPlainSegment().
 */
#include "Platform/Storage/Paths.h"

#include "Platform/Runtime/Strings.h"

#include <algorithm>

namespace Platform {

std::string JoinPath(std::string_view first, std::string_view second) {
    if (first.empty() || second.starts_with('/'))
        return std::string(second);
    std::string joined(first);
    if (!second.empty() && !first.ends_with('/'))
        joined += '/';
    return joined.append(second);
}

bool IsPlainSegment(std::string_view name) {
    // The explicit length keeps the NUL in the set; a length measured from the literal would stop
    // before it.
    constexpr std::string_view SEPARATORS("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(SEPARATORS) == std::string_view::npos;
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative) {
    const auto staysInside = [](std::string_view segment) {
        // Empty and "." segments lead nowhere else, so "a/./b" passes, while "a/../b" gives none
        // although it would end inside.
        return segment.empty() || segment == "." || IsPlainSegment(segment);
    };
    if (relative.empty() || relative.starts_with('/') || !std::ranges::all_of(Split(relative, '/'), staysInside))
        return std::nullopt;
    return folder / relative;
}

} // namespace Platform
