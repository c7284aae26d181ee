#include "Platform/Assets/GpuTexture.h"

#include "Platform/Runtime/Redraw.h"

#include <utility>

namespace Platform {

GpuTexture::GpuTexture(int width, int height) : pixels(width, height) {}

GpuTexture::GpuTexture(Bitmap pixels) : pixels(std::move(pixels)) {}

int GpuTexture::Width() const {
    return pixels.width;
}

int GpuTexture::Height() const {
    return pixels.height;
}

void GpuTexture::SetPixels(Bitmap value) {
    pixels = std::move(value);
    Apply();
}

void GpuTexture::Apply() {
    ++revision;
    Redraw::Request();
}

Color GpuTexture::SampleBilinear(Vec2 uv) const {
    if (pixels.Empty())
        return Color::Clear();

    const auto wrapped = [this](int index, int count) {
        return wrap == TextureWrap::Repeat ? (index + count) % count : Clamp(index, 0, count - 1);
    };
    const auto texel = [&](int x, int y) { return Color(pixels.At(wrapped(x, Width()), wrapped(y, Height()))); };

    if (wrap == TextureWrap::Repeat)
        uv = glm::fract(uv);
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
