#pragma once

#include "Platform/Graphics/Gl/GlObject.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Platform {

class GpuTexture;

/// The device's copies of textures and of the glyph atlas. Binding one brings it up to date.
class DeviceTextures {
public:
    void Bind(const std::shared_ptr<const GpuTexture>& texture);
    void BindGlyphAtlas();

    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        GlObject object;
        std::uint32_t revision = 0;
    };

    std::map<std::weak_ptr<const GpuTexture>, Copy, std::owner_less<>> copies;
    GlObject atlas;
    int atlasGeneration = 0;
    std::size_t paintedCells = 0;
};

} // namespace Platform
