#include "Foundation/Utility/Extensions/Texture2DExtensions.h"

#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Utility::Extensions {

using namespace Platform;

namespace {

template <class F>
std::shared_ptr<GpuTexture> PaintTexture(Vec2i size, F colorAt) {
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.At(x, y) = colorAt(x, y);
    return std::make_shared<GpuTexture>(std::move(bitmap));
}

} // namespace

std::shared_ptr<Sprite> Texture2DExtensions::ToSprite(std::shared_ptr<GpuTexture> texture) {
    const Vec2 size = texture ? texture->Size() : Vec2i();
    return CreateSprite(std::move(texture), {0, 0, size.x, size.y});
}

std::shared_ptr<Sprite> Texture2DExtensions::CreateSprite(std::shared_ptr<GpuTexture> texture, Rect rect) {
    if (!texture)
        throw std::invalid_argument("A sprite needs a texture");
    return std::make_shared<Sprite>(std::move(texture), rect, defaultPivot, DEFAULT_PPU);
}

GpuTexture& Texture2DExtensions::Fill(GpuTexture& texture, Color color, bool applyNow) {
    std::ranges::fill(texture.EditPixels().pixels, Color32(color));
    if (applyNow)
        texture.Apply();
    return texture;
}

GpuTexture& Texture2DExtensions::Stick(GpuTexture& destination, const GpuTexture& sticker, Vec2i position,
                                       bool applyNow) {
    const Vec2i room = destination.Size() - sticker.Size();
    if (position.x < 0 || position.y < 0 || position.x > room.x || position.y > room.y)
        throw std::out_of_range("The sticker does not fit into the texture");
    for (int y = 0; y < sticker.Height(); ++y)
        std::ranges::copy(sticker.Pixels().Row(y), destination.EditPixels().Row(position.y + y).begin() + position.x);
    if (applyNow)
        destination.Apply();
    return destination;
}

std::shared_ptr<GpuTexture> Texture2DExtensions::Copy(const GpuTexture& texture) {
    return std::make_shared<GpuTexture>(texture.Pixels());
}

std::shared_ptr<GpuTexture> Texture2DExtensions::Rescale(GpuTexture& texture, int newWidth, int newHeight) {
    texture.SetFilter(TextureFilter::Trilinear);
    const Vec2 size(newWidth, newHeight);
    // A pixel that covers several of the source averages as many samples, as the source's mipmaps would.
    const Vec2i samples(CeilToInt(float(texture.Width()) / size.x), CeilToInt(float(texture.Height()) / size.y));
    return PaintTexture(size, [&](int x, int y) {
        Color sum;
        for (int row = 0; row < samples.y; ++row)
            for (int column = 0; column < samples.x; ++column)
                sum = sum + texture.SampleBilinear((Vec2(x, y) + (Vec2(column, row) + 0.5f) / Vec2(samples)) / size);
        return sum * (1 / float(samples.x * samples.y));
    });
}

std::shared_ptr<GpuTexture> Texture2DExtensions::Desaturate(const GpuTexture& texture, float saturation) {
    return Desaturate(texture, std::identity(), saturation);
}

std::shared_ptr<GpuTexture> Texture2DExtensions::Desaturate(const GpuTexture& texture,
                                                            const std::function<float(float)>& valueFunction,
                                                            float saturation) {
    return PaintTexture(texture.Size(), [&](int x, int y) {
        return Color32Utils::Desaturate(texture.Pixels().At(x, y), valueFunction, saturation);
    });
}

std::shared_ptr<GpuTexture> Texture2DExtensions::Upscale(const GpuTexture& texture, int factor) {
    return PaintTexture(texture.Size() * factor,
                        [&](int x, int y) { return texture.Pixels().At(x / factor, y / factor); });
}

std::vector<Color> Texture2DExtensions::GetColors(const GpuTexture& texture) {
    std::vector<Color> colors;
    std::unordered_set<std::uint32_t> seen;
    for (const Color32 pixel : texture.Pixels().pixels)
        if (seen.insert(Color32Utils::ToUnsignedInt(pixel)).second)
            colors.push_back(pixel);
    return colors;
}

} // namespace Utility::Extensions
