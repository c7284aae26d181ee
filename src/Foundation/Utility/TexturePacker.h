#pragma once

#include "Platform/Runtime/Math.h"

#include <memory>
#include <vector>

namespace Platform {
class GpuTexture;
}

namespace Utility {

/// Packs textures into one whose sides are powers of two.
struct TexturePacker {
    struct Atlas {
        std::shared_ptr<Platform::GpuTexture> texture;
        std::vector<Platform::Vec2i> positions; ///< The lower left corner of each texture, in the order given.
    };

    static Atlas Pack(const std::vector<std::shared_ptr<Platform::GpuTexture>>& textures);
};

} // namespace Utility
