/*
 * Ties a texture's id and location to their archive keys.
 */
#include "Core/Content/Texture.h"

#include "Platform/Storage/Archive.h"

namespace Content {

void Texture::Fields(Platform::Archive& field) {
    field("id", id);
    field("resource", resource);
}

} // namespace Content
