/*
 * Keeps GL textures in step with images and glyph cells, doing the upload at the moment of
 * binding. An image is uploaded again only when its revision differs from the one stored with its
 * copy. The atlas is filled piecemeal: a count of painted cells says where to go on, and a new
 * generation starts it afresh. Colors are premultiplied on the way, which the painter's blending
 * relies on.
 */
#include "Platform/Graphics/Gl/DeviceTextures.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace Platform {

namespace {

// Leaves the new texture bound, so the caller's upload goes into it.
GlObject BindNewTexture(GLint minFilter, GLint magFilter, GLint wrap) {
    GlObject texture(glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

/// Filtering then lets no color of transparent pixels bleed into their neighbours.
Bitmap Premultiplied(Bitmap bitmap) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    for (Color32& pixel : bitmap.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

/// The next mipmap level: each pixel is the mean of the two by two that lie nearest to its middle.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    const auto pairsAlong = [](int length, int halfLength) {
        std::vector<std::pair<int, int>> pairs;
        for (std::int64_t i = 0; i < halfLength; ++i) {
            // A length of 5 halved to 2 gives the pairs (0, 1) and (3, 4), skipping the middle
            // pixel; a length of 4 gives (0, 1) and (2, 3). The 64-bit index keeps the products
            // from overflowing.
            const int first = int(((2 * i + 1) * length - halfLength) / (2 * halfLength));
            // A side one pixel long pairs that pixel with itself.
            pairs.emplace_back(first, std::min(first + 1, length - 1));
        }
        return pairs;
    };
    const auto columns = pairsAlong(bitmap.width, half.width);
    auto pixel = half.pixels.begin();
    for (const auto& [lower, upper] : pairsAlong(bitmap.height, half.height)) {
        const std::span<const Color32> below = bitmap.Row(lower), above = bitmap.Row(upper);
        for (const auto& [left, right] : columns) {
            const Color32 a = below[left], b = below[right], c = above[left], d = above[right];
            const auto mean = [&](auto channel) {
                // Adding 2 before dividing by 4 rounds to the nearest instead of down.
                return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            *pixel++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// The mipmaps are made here, because a software driver first compiles a program for that, and then is slower at it.
void UploadPixels(const Bitmap& bitmap, bool withMipmaps, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // Goes on down to a single pixel, because GL treats a mipmapped texture with missing levels as
    // incomplete. A 5x2 image gets levels of 5x2, 2x1 and 1x1.
    if (withMipmaps && bitmap.pixels.size() > 1)
        UploadPixels(Halved(bitmap), true, level + 1);
}

GlObject Upload(const GpuTexture& texture) {
    const bool smooth = texture.Filter() != TextureFilter::Point;
    GlObject object = BindNewTexture(smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST, smooth ? GL_LINEAR : GL_NEAREST,
                                     texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Premultiplying by an alpha of 255 changes nothing, so opaque images are spared the copy.
    if (texture.Pixels().IsOpaque())
        UploadPixels(texture.Pixels(), smooth);
    else
        UploadPixels(Premultiplied(texture.Pixels()), smooth);
    return object;
}

} // namespace

void DeviceTextures::Bind(const std::shared_ptr<const GpuTexture>& texture) {
    // The key is weak, so a copy does not keep its texture alive. Ordering by owner keeps expired
    // keys in place and tells a new texture from a dead one at the same address. A first lookup
    // adds an empty copy, whose object is 0.
    Copy& copy = copies[texture];
    if (!copy.object || copy.revision != texture->Revision())
        copy = {Upload(*texture), texture->Revision()};
    glBindTexture(GL_TEXTURE_2D, copy.object);
}

void DeviceTextures::BindGlyphAtlas() {
    constexpr int SIZE = GlyphAtlas::SIZE;
    // Rows of single bytes are packed tightly; the default alignment of 4 would misread any width
    // not divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (std::exchange(atlasGeneration, GlyphAtlas::Generation()) != GlyphAtlas::Generation()) {
        atlas = BindNewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Zeros are uploaded because a null pointer would leave the texture's contents undefined.
        const std::vector<std::uint8_t> blank(SIZE * SIZE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SIZE, SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        paintedCells = 0;
    }

    glBindTexture(GL_TEXTURE_2D, atlas);
    // With 3 cells painted and 5 present, only cells 3 and 4 are uploaded. This relies on cells
    // being only appended within a generation.
    for (const auto& cells = GlyphAtlas::Current().Cells(); paintedCells < cells.size(); ++paintedCells) {
        const auto& [position, size, paint] = cells[paintedCells];
        std::vector<std::uint8_t> pixels(size.x * size.y);
        paint(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
}

void DeviceTextures::Sweep() {
    // Erasing an entry deletes its GL texture, so the context must be current.
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Platform
