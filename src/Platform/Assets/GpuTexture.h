#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Runtime/Asset.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Storage/Bytes.h"

#include <cstdint>

namespace Platform {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

/// Pixels that can be drawn. Rows run bottom to top. They stay on the CPU and reach the device when first drawn.
class GpuTexture final : public Asset {
public:
    /// Transparent black.
    GpuTexture(int width, int height);
    explicit GpuTexture(Bitmap pixels);
    /// Pixels decoded from a PNG file only when they are first asked for, as many a texture is loaded long before it
    /// is drawn, or never drawn. `size` is the one that its header gives (PngSize()). If they cannot be decoded then,
    /// the log says so and they are transparent black.
    GpuTexture(Bytes png, Vec2i size);

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] Vec2i Size() const { return {Width(), Height()}; }

    [[nodiscard]] const Bitmap& Pixels() const { return Decoded(); }
    /// Changes made through it show after Apply().
    [[nodiscard]] Bitmap& EditPixels() { return Decoded(); }
    /// Replaces the pixels, whatever their size, and applies them.
    void SetPixels(Bitmap value);
    void Apply();
    /// Changes whenever the device's copy has to be made again.
    [[nodiscard]] std::uint32_t Revision() const { return revision; }

    /// The color at texture coordinates, (0, 0) being the lower left corner; the wrap mode decides beyond the edges.
    [[nodiscard]] Color SampleBilinear(Vec2 uv) const;

    /// All but Point stay smooth when the texture is drawn small.
    [[nodiscard]] TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);
    [[nodiscard]] TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);

    /// Whether its maker meant the pixels to be read back. Nothing enforces it.
    bool readable = true;

private:
    Bitmap& Decoded() const;

    mutable Bitmap pixels;
    mutable Bytes png; ///< Until the pixels are first asked for.
    Vec2i pngSize{};
    std::uint32_t revision = 0;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
};

} // namespace Platform
