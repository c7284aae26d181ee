/*
 * Holds pixels either decoded or as a PNG file still to be decoded; a non-empty `png` marks the
 * second state. Decoded() leads from there to the pixels, while the size can be read without it.
 * New pixels and real changes of filter or wrap go through Apply(), which raises the revision and
 * asks for a redraw.
 */
#include "Platform/Assets/GpuTexture.h"

#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Redraw.h"

#include <fmt/format.h>

#include <utility>

namespace Platform {

GpuTexture::GpuTexture(int width, int height) : pixels(width, height) {}

GpuTexture::GpuTexture(Bitmap pixels) : pixels(std::move(pixels)) {}

GpuTexture::GpuTexture(Bytes png, Vec2i size) : png(std::move(png)), pngSize(size) {}

Bitmap& GpuTexture::Decoded() const {
    if (png.empty())
        return pixels;
    // Emptied before decoding, so that a damaged file is tried and logged only once.
    auto decoded = DecodeImage(std::exchange(png, {}));
    // Another size counts as damage too, since Width() and Height() may have reported pngSize
    // already.
    if (!decoded || decoded->width != pngSize.x || decoded->height != pngSize.y) {
        Log::Error(fmt::format("The image {} is damaged", Name()));
        decoded.emplace(pngSize.x, pngSize.y);
    }
    return pixels = std::move(*decoded);
}

int GpuTexture::Width() const {
    return png.empty() ? pixels.width : pngSize.x;
}

int GpuTexture::Height() const {
    return png.empty() ? pixels.height : pngSize.y;
}

void GpuTexture::SetPixels(Bitmap value) {
    // Otherwise the next Decoded() would overwrite the new pixels with the file's.
    png.clear();
    pixels = std::move(value);
    Apply();
}

void GpuTexture::Apply() {
    ++revision;
    Redraw::Request();
}

Color GpuTexture::SampleBilinear(Vec2 uv) const {
    if (Decoded().Empty())
        return Color::Clear();

    const auto wrapped = [this](int index, int count) {
        // The index lies between -1 and count here, so adding count once is enough: of 4 texels,
        // -1 wraps to 3.
        return wrap == TextureWrap::Repeat ? (index + count) % count : Clamp(index, 0, count - 1);
    };
    const auto texel = [&](int x, int y) { return Color(pixels.At(wrapped(x, Width()), wrapped(y, Height()))); };

    if (wrap == TextureWrap::Repeat)
        uv = glm::fract(uv);
    // Texel centers lie at halves, hence the 0.5. With 4 texels, u = 0 gives point -0.5, cell -1
    // and weight 0.5, which blends texels 3 and 0 when repeating and texel 0 with itself when
    // clamping.
    const Vec2 point = Vec2(Clamp01(uv.x), Clamp01(uv.y)) * Vec2(Size()) - 0.5f;
    const Vec2i cell = glm::floor(point);
    const Vec2 weight = point - Vec2(cell);
    return Lerp(Lerp(texel(cell.x, cell.y), texel(cell.x + 1, cell.y), weight.x),
                Lerp(texel(cell.x, cell.y + 1), texel(cell.x + 1, cell.y + 1), weight.x), weight.y);
}

void GpuTexture::SetFilter(TextureFilter value) {
    if (std::exchange(filter, value) != value)
        Apply();
}

void GpuTexture::SetWrap(TextureWrap value) {
    if (std::exchange(wrap, value) != value)
        Apply();
}

} // namespace Platform
