#pragma once

#include "Core/Content/Resource/ResourceLocation.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace Platform {
class Bundle;
}

namespace Content::Resource {

/// A loaded bundle, and who uses which of its assets. A use counts once, however often the asset was asked for.
class AssetBundleReference {
public:
    explicit AssetBundleReference(std::shared_ptr<Platform::Bundle> bundle) : bundle(std::move(bundle)) {}

    static std::string GetKey(int ownerId, const ResourceLocation& location) {
        return std::to_string(ownerId) + "_" + location.ResourcePath();
    }

    [[nodiscard]] Platform::Bundle& Bundle() const { return *bundle; }
    [[nodiscard]] bool IsEmpty() const { return resources.empty(); }
    [[nodiscard]] bool IsResourceUsed(const std::string& key) const { return resources.contains(key); }
    void AddResource(std::string key) { resources.insert(std::move(key)); }
    void RemoveResource(const std::string& key) { resources.erase(key); }

private:
    std::shared_ptr<Platform::Bundle> bundle;
    std::unordered_set<std::string> resources;
};

} // namespace Content::Resource
