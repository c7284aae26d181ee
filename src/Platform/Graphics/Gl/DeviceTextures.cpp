#include "Platform/Graphics/Gl/DeviceTextures.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Graphics/Texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Platform {

namespace {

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
    for (Color32& pixel : bitmap.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

void UploadPixels(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

GlObject Upload(const Texture& texture) {
    const bool smooth = texture.Filter() != TextureFilter::Point;
    GlObject object = BindNewTexture(smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST, smooth ? GL_LINEAR : GL_NEAREST,
                                     texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.Pixels().IsOpaque())
        UploadPixels(texture.Pixels());
    else
        UploadPixels(Premultiplied(texture.Pixels()));
    if (smooth)
        glGenerateMipmap(GL_TEXTURE_2D);
    return object;
}

} // namespace

void DeviceTextures::Bind(const std::shared_ptr<const Texture>& texture) {
    Copy& copy = copies[texture];
    if (!copy.object || copy.revision != texture->Revision())
        copy = {Upload(*texture), texture->Revision()};
    glBindTexture(GL_TEXTURE_2D, copy.object);
}

void DeviceTextures::BindGlyphAtlas() {
    constexpr int SIZE = GlyphAtlas::SIZE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (std::exchange(atlasGeneration, GlyphAtlas::Generation()) != GlyphAtlas::Generation()) {
        atlas = BindNewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        const std::vector<std::uint8_t> blank(SIZE * SIZE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SIZE, SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        paintedCells = 0;
    }

    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const auto& cells = GlyphAtlas::Current().Cells(); paintedCells < cells.size(); ++paintedCells) {
        const auto& [position, size, paint] = cells[paintedCells];
        std::vector<std::uint8_t> pixels(size.x * size.y);
        paint(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
}

void DeviceTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Platform
