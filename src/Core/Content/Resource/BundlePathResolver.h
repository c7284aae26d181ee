#pragma once

#include <string>
#include <string_view>

namespace Content::Resource {

/// Gives the URL of a bundle from its name.
using BundlePathResolverMethod = std::string (*)(std::string_view bundleName);

/// The two places where bundles lie: among the built-in files, and on the content server. The editors' unpack window
/// has its own, NumberedEditor::BundlePathResolver.
struct BundlePathResolver {
    static std::string At(std::string_view content, std::string_view path);
    static std::string AsCommonContent(std::string_view bundleName);
    static std::string AsBuiltinContent(std::string_view bundleName);

    /// A bundle is built in if its name contains "content.".
    static BundlePathResolverMethod For(std::string_view bundleName);

    /// Names come from the server. This is false for one that would lead out of the place where bundles lie.
    static bool IsSafeName(std::string_view bundleName);
};

} // namespace Content::Resource
