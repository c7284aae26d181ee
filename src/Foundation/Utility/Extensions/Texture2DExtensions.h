#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {
class Sprite;
class Texture;
} // namespace Platform

namespace Utility::Extensions {

/// Sprites from textures, and operations on whole textures.
struct Texture2DExtensions {
    using Texture = Platform::Texture;

    static constexpr Platform::Vec2 defaultPivot{0.5f, 0.5f};
    /// Pixels for each world unit.
    static constexpr float DEFAULT_PPU = 100;

    /// These throw std::invalid_argument if there is no texture.
    static std::shared_ptr<Platform::Sprite> ToSprite(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Platform::Sprite> CreateSprite(std::shared_ptr<Texture> texture, Platform::Rect rect);

    // These change the texture that they are given. It shows once it is applied.

    static Texture& Fill(Texture& texture, Platform::Color color, bool applyNow);
    static Texture& Clear(Texture& texture, bool applyNow) { return Fill(texture, Platform::Color::Clear(), applyNow); }
    /// Copies the sticker's pixels with their lower left corner at `position`. Throws std::out_of_range unless all fit.
    static Texture& Stick(Texture& destination, const Texture& sticker, Platform::Vec2i position, bool applyNow);

    // These make a new texture.

    static std::shared_ptr<Texture> Copy(const Texture& texture);
    /// Filters smoothly, and leaves the source set to trilinear filtering.
    static std::shared_ptr<Texture> Rescale(Texture& texture, int newWidth, int newHeight);
    static std::shared_ptr<Texture> Desaturate(const Texture& texture, float saturation);
    static std::shared_ptr<Texture> Desaturate(const Texture& texture, const std::function<float(float)>& valueFunction,
                                               float saturation);
    /// Each pixel becomes a square block.
    static std::shared_ptr<Texture> Upscale(const Texture& texture, int factor);

    /// The distinct colors, in the order in which they first occur.
    static std::vector<Platform::Color> GetColors(const Texture& texture);
};

} // namespace Utility::Extensions
