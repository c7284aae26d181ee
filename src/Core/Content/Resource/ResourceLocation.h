/*
 * Names an asset by its bundle and its name within it; bundle "b" and resource "r" give the path
 * "b/r".
 */
#pragma once

#include <string>

namespace Platform {
class Archive;
}

namespace Content::Resource {

/// One asset in one bundle.
struct ResourceLocation {
    [[nodiscard]] std::string ResourcePath() const { return BundleName + "/" + ResourceName; }
    void Fields(Platform::Archive& field);
    bool operator==(const ResourceLocation&) const = default;

    std::string ResourceName;
    std::string BundleName;
};

} // namespace Content::Resource
