#pragma once

#include "Platform/Graphics/DistanceField.h"

#include <filesystem>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Platform {

/// One font file, read through FreeType. Measures are in ems unless they say otherwise.
class FontFace {
public:
    /// A glyph at one size, and how far right of a whole pixel its pen stands.
    struct Placement {
        unsigned glyph = 0;
        int pixelSize = 0;
        float penFraction = 0;
    };

    /// Whole pixels, from the pen.
    struct PixelBox {
        Vec2i min;
        Vec2i size;

        [[nodiscard]] bool Empty() const { return size.x <= 0 || size.y <= 0; }
        [[nodiscard]] PixelBox Padded(int padding) const { return {min - padding, size + 2 * padding}; }
    };

    /// Small glyphs of a hinted face have their heights snapped to pixels. Throws if the file is no font.
    FontFace(const std::filesystem::path& file, bool hinted);

    [[nodiscard]] float Ascent() const;
    [[nodiscard]] float Descent() const;
    [[nodiscard]] float CapHeight() const;

    /// 0 if the face lacks the character.
    [[nodiscard]] unsigned GlyphOf(char32_t character) const;
    [[nodiscard]] float Advance(unsigned glyph) const;
    [[nodiscard]] float Kerning(unsigned left, unsigned right) const;

    [[nodiscard]] PixelBox Measure(const Placement& placement) const;
    /// These fill the pixels of a box, bottom row first.
    void PaintCoverage(const Placement& placement, const PixelBox& box, std::span<std::uint8_t> pixels) const;
    void PaintDistances(const Placement& placement, const PixelBox& box, std::span<std::uint8_t> pixels) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    /// Makes the glyph the face's current one, moved so that `origin` is at (0, 0).
    bool Load(const Placement& placement, Vec2i origin) const;
    [[nodiscard]] float ToEms(long fontUnits) const;

    std::unique_ptr<FT_LibraryRec_, Release> library;
    std::unique_ptr<FT_FaceRec_, Release> face;
    bool hinted;
};

} // namespace Platform
