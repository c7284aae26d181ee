/*
 * Reads a font's metrics and renders its glyphs into byte buffers through FreeType. Metrics come
 * in font units and are divided by the em size, so no pixel size affects them. Measuring and
 * painting both go through Load, which puts one glyph into the face's single slot and shifts its
 * outline; the caller then works on that slot. These const methods therefore change shared state,
 * and calls on one FontFace must not overlap. A glyph is measured first, and its box, padded if
 * need be, then goes to a Paint method with a buffer of that size.
 */
#include "Platform/Graphics/FontFace.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
// The limit is inclusive: at 41 pixels even a hinted face is loaded without hinting.
constexpr int LARGEST_HINTED_SIZE = 40;

/// Turns the curves of an outline into straight edges.
class OutlineFlattener {
public:
    static std::vector<OutlineEdge> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // FreeType passes the last argument of FT_Outline_Decompose back as `self`. A nonzero
        // result would stop the walk, so each step returns FT_Err_Ok.
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(ToPixels(to)); },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(ToPixels(to)); },
            .conic_to = [](Point a, Point to, void* self) { return Of(self).CurveTo({ToPixels(a), ToPixels(to)}); },
            .cubic_to = [](Point a, Point b, Point to,
                           void* self) { return Of(self).CurveTo({ToPixels(a), ToPixels(b), ToPixels(to)}); },
        };
        OutlineFlattener flattener;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        // A member is not moved implicitly on return as a local would be; without the move the
        // edges would be copied.
        return std::move(flattener.edges);
    }

private:
    static constexpr int EDGES_PER_CURVE = 8;

    static OutlineFlattener& Of(void* self) { return *static_cast<OutlineFlattener*>(self); }
    static Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / float(SUBPIXELS); }

    int MoveTo(Vec2 point) {
        pen = point;
        return FT_Err_Ok;
    }

    int LineTo(Vec2 point) {
        edges.push_back({pen, point});
        return MoveTo(point);
    }

    // Evaluates the curve by repeated interpolation, for three or four points alike. With the pen
    // at (0, 0) and controls (8, 8) and (16, 0), step 4 is halfway: the points become (4, 4) and
    // (12, 4), then (8, 4).
    int CurveTo(std::vector<Vec2> controls) {
        // The start is copied because LineTo moves the pen, while every step must measure from the
        // same start.
        controls.insert(controls.begin(), pen);
        for (int step = 1; step < EDGES_PER_CURVE; ++step) {
            std::vector<Vec2> points = controls;
            for (std::size_t count = points.size() - 1; count > 0; --count)
                for (std::size_t i = 0; i < count; ++i)
                    points[i] = Lerp(points[i], points[i + 1], float(step) / EDGES_PER_CURVE);
            LineTo(points.front());
        }
        // The eighth edge ends on the exact control point, so the next edge joins it without a
        // rounding gap.
        return LineTo(controls.back());
    }

    std::vector<OutlineEdge> edges;
    // Set before it is read, as FreeType opens each contour with a move.
    Vec2 pen;
};

} // namespace

void FontFace::Release::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void FontFace::Release::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

FontFace::FontFace(const std::filesystem::path& file, bool hinted) : hinted(hinted) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != FT_Err_Ok)
        throw std::runtime_error("Cannot start FreeType");
    // Owned before the font is opened, so a throw below still frees it. Members die in reverse
    // order, which closes the face before its library.
    library.reset(newLibrary);

    FT_Face newFace = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &newFace) != FT_Err_Ok)
        throw std::runtime_error("Cannot read the font " + file.string());
    face.reset(newFace);
}

float FontFace::ToEms(long fontUnits) const {
    return float(fontUnits) / float(face->units_per_EM);
}

float FontFace::Ascent() const {
    return ToEms(face->ascender);
}

float FontFace::Descent() const {
    // FreeType's descender is negative below the baseline: -200 in an em of 1000 gives 0.2.
    return ToEms(-face->descender);
}

float FontFace::CapHeight() const {
    const unsigned capital = GlyphOf('H');
    if (capital == 0 || FT_Load_Glyph(face.get(), capital, FT_LOAD_NO_SCALE) != FT_Err_Ok)
        return Ascent();
    return ToEms(face->glyph->metrics.horiBearingY);
}

unsigned FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // Without scaling the advance is in font units, as ToEms expects, not in 16.16 pixels.
    FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEms(kerning.x);
}

bool FontFace::Load(const Placement& placement, Vec2i origin) const {
    const bool hint = hinted && placement.pixelSize <= LARGEST_HINTED_SIZE;
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hint ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // FreeType raises a size of 0 to 1 instead of refusing it, so such sizes are turned away
    // first.
    if (placement.pixelSize <= 0 || FT_Set_Pixel_Sizes(face.get(), 0, placement.pixelSize) != FT_Err_Ok ||
        FT_Load_Glyph(face.get(), placement.glyph, flags) != FT_Err_Ok)
        return false;
    // In 64ths: a pen fraction of 0.25 and an origin of (-1, -3) shift the outline by (16 + 64,
    // 192).
    const Vec2i shift = Vec2i(RoundToInt(placement.penFraction * SUBPIXELS), 0) - origin * SUBPIXELS;
    FT_Outline_Translate(&face->glyph->outline, shift.x, shift.y);
    // A space has no points, so it measures as an empty box and painting it leaves the buffer
    // untouched.
    return face->glyph->outline.n_points > 0;
}

FontFace::PixelBox FontFace::Measure(const Placement& placement) const {
    if (!Load(placement, {0, 0}))
        return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    // Rounds outwards so that partly covered pixels count: from -10 to 130 in 64ths becomes -1 to
    // 3, four pixels wide. The control box may exceed the ink but never cuts it.
    const Vec2i min = glm::floor(Vec2(box.xMin, box.yMin) / float(SUBPIXELS));
    const Vec2i max = glm::ceil(Vec2(box.xMax, box.yMax) / float(SUBPIXELS));
    return {min, max - min};
}

// Needs one byte per pixel of the box, without row padding and zeroed beforehand, as FreeType
// writes only where the outline covers.
void FontFace::PaintCoverage(const Placement& placement, const PixelBox& box, std::span<std::uint8_t> pixels) const {
    const FT_Bitmap bitmap{
        .rows = unsigned(box.size.y),
        .width = unsigned(box.size.x),
        .pitch = -box.size.x, // Bottom row first.
        .buffer = pixels.data(),
        .num_grays = 256,
        .pixel_mode = FT_PIXEL_MODE_GRAY,
    };
    if (Load(placement, box.min))
        FT_Outline_Get_Bitmap(library.get(), &face->glyph->outline, &bitmap);
}

void FontFace::PaintDistances(const Placement& placement, const PixelBox& box, std::span<std::uint8_t> pixels) const {
    if (Load(placement, box.min))
        PaintDistanceField(OutlineFlattener::Flatten(face->glyph->outline), box.size, pixels);
}

} // namespace Platform
