/*
 * Turns a bundle name into a URL under the built-in folder or the content server's address, and
 * tells whether a name stays inside.
 */
#include "Core/Content/Resource/BundlePathResolver.h"

#include "Core/ApplicationSupport/ContentStatus.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Network/Uri.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Paths.h"

namespace Content::Resource {

std::string BundlePathResolver::At(std::string_view content, std::string_view path) {
    return URLManager::CombinePath(path, content);
}

std::string BundlePathResolver::AsCommonContent(std::string_view bundleName) {
    // ServerContentUrl is read at each call, so a resolver kept from earlier still gives the
    // present address.
    return At(bundleName, ApplicationSupport::ContentStatus::Updates().ServerContentUrl);
}

std::string BundlePathResolver::AsBuiltinContent(std::string_view bundleName) {
    return At(bundleName, URLManager::InStreamingAssets(URLManager::COMMON_BUNDLE_FOLDER));
}

BundlePathResolverMethod BundlePathResolver::For(std::string_view bundleName) {
    return Platform::Contains(bundleName, "content.") ? AsBuiltinContent : AsCommonContent;
}

bool BundlePathResolver::IsSafeName(std::string_view bundleName) {
    // In a URL, escaped dots climb too.
    const std::string name = Platform::Uri::Unescape(bundleName);
    const bool hasScheme = name.find(':') < name.find('/');
    return !hasScheme && Platform::PathInside({}, name);
}

} // namespace Content::Resource
