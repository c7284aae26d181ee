#pragma once

#include "Core/Content/Resource/ResourceLocation.h"

#include <cstdint>

namespace Content {

/// Where a preview or a sprite sheet lies. Pages, books and sprites name it by id.
struct Texture {
    [[nodiscard]] std::uint32_t ID() const { return id; }
    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    Resource::ResourceLocation resource;
};

} // namespace Content
