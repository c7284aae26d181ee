#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

struct UriFormatError : std::invalid_argument {
    using invalid_argument::invalid_argument;
};

/// An absolute URI in normal form: scheme and host in lower case, unsafe characters escaped, and no dot segments,
/// however they were spelt. A rooted path counts as the file URI of exactly that path.
class Uri {
public:
    /// Throws UriFormatError unless the text is absolute.
    explicit Uri(std::string_view text);
    static std::optional<Uri> Parse(std::string_view text);
    static Uri FromPath(const std::filesystem::path& path);

    /// Escapes all but letters, digits, "-._~" and the characters of `keep`.
    static std::string Escape(std::string_view text, std::string_view keep = {});
    static std::string Unescape(std::string_view text);

    [[nodiscard]] const std::string& Scheme() const { return scheme; }
    [[nodiscard]] std::string Host() const;
    /// The path alone, still escaped.
    [[nodiscard]] const std::string& AbsolutePath() const { return path; }
    [[nodiscard]] std::string LocalPath() const { return Unescape(path); }
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] bool IsFile() const { return scheme == "file"; }
    /// Whether it is http or https.
    [[nodiscard]] bool IsWeb() const { return scheme == "http" || scheme == "https"; }

    /// Where a link found in this document leads. Throws UriFormatError if it is malformed.
    [[nodiscard]] Uri Resolve(std::string_view reference) const;
    /// The link from this document to the target; absolute if that is on another server.
    [[nodiscard]] std::string RelativeReferenceTo(const Uri& target) const;

    bool operator==(const Uri&) const = default;

private:
    Uri() = default;
    [[nodiscard]] std::string Origin() const;

    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::string suffix; ///< The query and the fragment, with their marks.
};

} // namespace Platform
