#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {
class Sprite;
class GpuTexture;
} // namespace Platform

namespace Utility::Extensions {

/// Sprites from textures, and operations on whole textures.
struct Texture2DExtensions {
    using GpuTexture = Platform::GpuTexture;

    static constexpr Platform::Vec2 defaultPivot{0.5f, 0.5f};
    /// Pixels for each world unit.
    static constexpr float DEFAULT_PPU = 100;

    /// These throw std::invalid_argument if there is no texture.
    static std::shared_ptr<Platform::Sprite> ToSprite(std::shared_ptr<GpuTexture> texture);
    static std::shared_ptr<Platform::Sprite> CreateSprite(std::shared_ptr<GpuTexture> texture, Platform::Rect rect);

    // These change the texture that they are given. It shows once it is applied.

    static GpuTexture& Fill(GpuTexture& texture, Platform::Color color, bool applyNow);
    static GpuTexture& Clear(GpuTexture& texture, bool applyNow) {
        return Fill(texture, Platform::Color::Clear(), applyNow);
    }
    /// Copies the sticker's pixels with their lower left corner at `position`. Throws std::out_of_range unless all fit.
    static GpuTexture& Stick(GpuTexture& destination, const GpuTexture& sticker, Platform::Vec2i position,
                             bool applyNow);

    // These make a new texture.

    static std::shared_ptr<GpuTexture> Copy(const GpuTexture& texture);
    /// Filters smoothly, and leaves the source set to trilinear filtering.
    static std::shared_ptr<GpuTexture> Rescale(GpuTexture& texture, int newWidth, int newHeight);
    static std::shared_ptr<GpuTexture> Desaturate(const GpuTexture& texture, float saturation);
    static std::shared_ptr<GpuTexture> Desaturate(const GpuTexture& texture,
                                                  const std::function<float(float)>& valueFunction, float saturation);
    /// Each pixel becomes a square block.
    static std::shared_ptr<GpuTexture> Upscale(const GpuTexture& texture, int factor);

    /// The distinct colors, in the order in which they first occur.
    static std::vector<Platform::Color> GetColors(const GpuTexture& texture);
};

} // namespace Utility::Extensions
