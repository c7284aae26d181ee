/*
 * Passes both names through the archive, under the keys by which they are stored.
 */
#include "Core/Content/Resource/ResourceLocation.h"

#include "Platform/Storage/Archive.h"

namespace Content::Resource {

void ResourceLocation::Fields(Platform::Archive& field) {
    field("BundleName", BundleName);
    field("ResourceName", ResourceName);
}

} // namespace Content::Resource
