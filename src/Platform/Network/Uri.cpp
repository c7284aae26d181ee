/*
 * Takes addresses apart into scheme, authority, path and suffix, and normalises the pieces on the
 * way, so that comparing two URIs is comparing strings. Parse() eats the text from the front, each
 * step leaving the rest to the next. Resolve() only joins strings and has the result parsed again,
 * which is what removes the dot segments of a link. Path and suffix stay escaped; LocalPath()
 * undoes that for the path.
 */
#include "Platform/Network/Uri.h"

#include "Platform/Runtime/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace Platform {

namespace {

// Without "%", which means different things to the two users. In a file name it is a plain
// character, so FromPath() turns "a%20b" into "a%2520b"; Parse() adds it to the kept ones, since
// an address may be escaped already.
constexpr std::string_view PATH_CHARACTERS = "/!$&'()*+,;=:@";

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Empty if the text does not begin with one.
std::string_view SchemeOf(std::string_view text) {
    const auto end =
        std::ranges::find_if_not(text, [](char c) { return IsAlphanumeric(c) || Contains("+-.", {&c, 1}); });
    // The end test comes first, so text[0] exists when it is read. It must be a letter: "1a:b" and
    // ":b" have no scheme.
    const bool isScheme = end != text.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
    return isScheme ? std::string_view(text.begin(), end) : std::string_view();
}

/// Takes what stands before the first of the marks off the front of the text.
std::string_view TakeUntil(std::string_view& text, std::string_view marks) {
    // The mark itself stays at the front of the text. If there is none, all of the text is taken.
    const std::string_view front = text.substr(0, text.find_first_of(marks));
    text.remove_prefix(front.size());
    return front;
}

std::string RemoveDotSegments(std::string_view path) {
    if (!path.starts_with('/'))
        return std::string(path);
    std::vector<std::string_view> kept;
    bool endsInDots = false;
    for (const std::string_view segment : Split(path.substr(1), '/')) {
        // Compared unescaped, so that "%2E%2E" counts as ".."; other segments are kept as they
        // were spelt. A ".." with nothing left to drop is ignored, so no path climbs above the
        // root.
        const std::string plain = Uri::Unescape(segment);
        endsInDots = plain == "." || plain == "..";
        if (!endsInDots)
            kept.push_back(segment);
        else if (plain == ".." && !kept.empty())
            kept.pop_back();
    }
    // An empty last segment keeps the closing slash: "/a/b/.." becomes "/a/", not "/a".
    if (endsInDots)
        kept.emplace_back();
    return fmt::format("/{}", fmt::join(kept, "/"));
}

struct Authority {
    explicit Authority(std::string_view text) {
        // Without an "@", rfind() gives npos, and adding 1 wraps to 0, which leaves the user
        // empty.
        user = text.substr(0, text.rfind('@') + 1);
        text.remove_prefix(user.size());
        // The colons inside an IPv6 address are skipped: "[::1]:80" splits into "[::1]" and ":80".
        const std::size_t colon = text.find(':', text.starts_with('[') ? text.find(']') : 0);
        host = text.substr(0, colon);
        port = text.substr(host.size());
    }

    [[nodiscard]] bool IsWellFormed() const {
        // Bytes above 127 pass, so a host may hold letters outside ASCII. A port must fit 16 bits,
        // but a lone ":" is accepted.
        const auto isAllowed = [](char c) { return IsAlphanumeric(c) || c & 0x80 || Contains("-._~[]:", {&c, 1}); };
        return std::ranges::all_of(host, isAllowed) && (port.size() <= 1 || ParseNumber<std::uint16_t>(port.substr(1)));
    }

    std::string_view user; ///< With its "@".
    std::string_view host;
    std::string_view port; ///< With its ":".
};

} // namespace

Uri::Uri(std::string_view text) {
    std::optional<Uri> parsed = Parse(text);
    if (!parsed)
        throw UriFormatError(fmt::format("Invalid URI: \"{}\" is not an absolute address", text));
    *this = std::move(*parsed);
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (text.starts_with('/'))
        return FromPath(text);
    text = Trim(text);

    Uri uri;
    uri.scheme = ToLower(SchemeOf(text));
    if (uri.scheme.empty())
        return std::nullopt;
    text.remove_prefix(uri.scheme.size() + 1);

    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const Authority parts(TakeUntil(text, "/?#"));
        if (!parts.IsWellFormed())
            return std::nullopt;
        uri.authority = Escape(parts.user, "%:@") + ToLower(parts.host) + std::string(parts.port);
    }
    if (uri.IsWeb() && uri.Host().empty())
        return std::nullopt;

    // Keeping "%" prevents a second escaping: "%20" stays instead of becoming "%2520".
    const std::string escapedAlready = std::string(PATH_CHARACTERS) + "%[]";
    uri.path = RemoveDotSegments(Escape(TakeUntil(text, "?#"), escapedAlready));
    if (uri.path.empty() && uri.IsWeb())
        uri.path = "/";
    uri.suffix = Escape(text, escapedAlready + "?#");
    return uri;
}

Uri Uri::FromPath(const std::filesystem::path& path) {
    Uri uri;
    uri.scheme = "file";
    uri.authority = "";
    uri.path = RemoveDotSegments(Escape(std::filesystem::absolute(path).native(), PATH_CHARACTERS));
    return uri;
}

std::string Uri::Escape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        if (IsAlphanumeric(c) || Contains("-._~", {&c, 1}) || Contains(keep, {&c, 1}))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Uri::Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must exist and be hexadecimal; otherwise the "%" is copied as it is, as in
        // "%4G" or a final "%4".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string Uri::Host() const {
    return authority ? std::string(Authority(*authority).host) : std::string();
}

std::string Uri::Origin() const {
    return authority ? scheme + "://" + *authority : scheme + ":";
}

std::string Uri::ToString() const {
    return Origin() + path + suffix;
}

Uri Uri::Resolve(std::string_view reference) const {
    const std::string link(Trim(reference));
    if (!SchemeOf(link).empty())
        return Uri(link);
    // Must come before the test for a single "/", which would match too and take the new host for
    // a path.
    if (link.starts_with("//"))
        return Uri(scheme + ":" + link);
    if (link.starts_with('/'))
        return Uri(Origin() + link);
    if (link.starts_with('?'))
        return Uri(Origin() + path + link);
    // The query stays and only the fragment is replaced: "?q#a" with "#b" gives "?q#b".
    if (link.empty() || link.starts_with('#'))
        return Uri(Origin() + path + suffix.substr(0, suffix.find('#')) + link);
    // The link replaces what follows the last slash: from "/a/b", "../c" gives "/a/../c", which
    // parsing reduces to "/c".
    return Uri(Origin() + path.substr(0, path.rfind('/') + 1) + link);
}

std::string Uri::RelativeReferenceTo(const Uri& target) const {
    if (Origin() != target.Origin())
        return target.ToString();
    // The common start is cut back to its last slash, as "/ab/x" and "/ac/y" agree on "/a" but
    // share only the root. From "/a/b/c" to "/a/d", "b/c" and "d" remain; the one slash in "b/c"
    // gives "../d".
    const std::string_view agreed(path.begin(), std::ranges::mismatch(path, target.path).in1);
    const std::size_t sharedFolders = agreed.rfind('/') + 1;

    std::string link;
    for (const char c : path.substr(sharedFolders))
        if (c == '/')
            link += "../";
    link += target.path.substr(sharedFolders);
    // From "/a/b" to "/a/" the link would be empty, which means the document itself, so it becomes
    // "./".
    return (link.empty() && path != target.path ? "./" : link) + target.suffix;
}

} // namespace Platform
