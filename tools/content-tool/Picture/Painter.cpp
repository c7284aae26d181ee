/*
 * Paints into memory with Cairo, and with librsvg for SVG files. Each painter makes a Sheet, draws
 * on it and ends with ToBitmap, which turns Cairo's pixels into the platform's. Outlines and cells
 * use the square sheet with white paper and y upwards, while SVG files use the bare one, which
 * starts out clear. The Cairo context holds the current path between calls: Trace adds to it, and
 * both fills use it up.
 */
#include "Picture/Painter.h"

#include "Drawing/SvgSyntax.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Storage/Encoding.h"
#include "Platform/Storage/Files.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

// Fontconfig, through which librsvg draws text, holds its settings by offsets that the leak checker cannot follow.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker's runtime finds this function by its exact C name, hence the C linkage. The
    // pattern drops leaks whose stack passes through a matching library.
    return "leak:libfontconfig";
}

namespace ContentTool {

using namespace Platform;

namespace {

constexpr Color32 INK = Color32::Rgb(0x2b2733);

class Sheet {
public:
    Sheet(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context(cairo_create(surface.get()), cairo_destroy) {}

    /// A white square that shows the box, with y upwards.
    Sheet(int size, Vec2 centre, Vec2 extent) : Sheet(size, size) {
        // The longer side fills the square and the shorter one is centred. A box of 4 by 2 on 800
        // pixels gets a scale of 200, and so covers 800 by 400.
        const double scale = size / std::max(extent.x, extent.y);
        cairo_set_source_rgb(*this, 1, 1, 1);
        cairo_paint(*this);
        // Cairo applies the last of these steps to a point first: it is moved by the centre, then
        // scaled and flipped, then moved to the middle of the sheet. With a scale of 200 on 800
        // pixels, a point 1 above the centre lands in row 200, above the middle row 400.
        cairo_translate(*this, size / 2.0, size / 2.0);
        cairo_scale(*this, scale, -scale);
        cairo_translate(*this, -centre.x, -centre.y);
        // Under this rule an outline inside another one is a hole, whichever way either of them
        // runs.
        cairo_set_fill_rule(*this, CAIRO_FILL_RULE_EVEN_ODD);
        // The width is in the units of the drawing, so this is one pixel, half of it on each side
        // of the outline.
        cairo_set_line_width(*this, 1 / scale);
        cairo_set_line_join(*this, CAIRO_LINE_JOIN_BEVEL);
    }

    operator cairo_t*() const { return context.get(); }

    void Trace(std::span<const Vec2> outline) {
        // Without a new sub-path, the first line would start from where the previous outline was
        // closed. Outlines add up until the next fill, so that one fill can see all the rings of a
        // region.
        cairo_new_sub_path(*this);
        for (const Vec2& point : outline)
            cairo_line_to(*this, point.x, point.y);
        cairo_close_path(*this);
    }

    void Fill(Color color) {
        cairo_set_source_rgba(*this, color.r, color.g, color.b, color.a);
        cairo_fill(*this);
    }

    /// Half a pixel too wide, so that no paper shows through where the smoothed edge of the ink meets it.
    void FillUnderInk(Color color) {
        cairo_set_source_rgb(*this, color.r, color.g, color.b);
        // The path has to survive the fill, because the stroke needs it again; the stroke then
        // clears it.
        cairo_fill_preserve(*this);
        cairo_stroke(*this);
    }

    Bitmap ToBitmap() const {
        // Cairo may still hold back drawing, so it must be flushed before its memory is read
        // directly.
        cairo_surface_flush(surface.get());
        Bitmap bitmap(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
        // Cairo's rows run downwards and its colors are premultiplied. Four-byte pixels leave no gap between rows.
        const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        for (int y = bitmap.height - 1; y >= 0; --y) {
            for (Color32& pixel : bitmap.Row(y)) {
                // Dividing by alpha undoes the premultiplication: a stored red of 64 at alpha 128
                // becomes 64 * 255 / 128 = 127. The channels are worked out only where alpha is
                // not 0, so nothing is divided by 0.
                const std::uint32_t argb = *source++;
                const std::uint32_t alpha = argb >> 24;
                const auto channel = [&](int shift) { return std::uint8_t((argb >> shift & 255) * 255 / alpha); };
                // White under what is clear keeps a filtered edge from turning dark.
                pixel = alpha ? Color32(channel(16), channel(8), channel(0), alpha) : Color32(255, 255, 255, 0);
            }
        }
        return bitmap;
    }

private:
    // The context is created from the surface, and members are initialized in the order of their
    // declaration, so the surface must stay first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

/// librsvg follows no path that leads up a folder, so the files are put into the document.
void EmbedImages(pugi::xml_document& document, const std::filesystem::path& folder) {
    for (const pugi::xpath_node& found : document.select_nodes("//image/@href")) {
        if (const std::string_view path = found.attribute().value(); path.ends_with(".svg"))
            found.attribute() = ("data:image/svg+xml;base64," + ToBase64(Files::ReadBytes(folder / path))).c_str();
    }
}

glm::dvec2 StatedSize(pugi::xml_node svg) {
    // A missing attribute reads as 0. Without a width, both sides come from the view box: "0 0 64
    // 48" gives 64 by 48.
    glm::dvec2 size(svg.attribute("width").as_double(), svg.attribute("height").as_double());
    if (const auto box = ParseNumbers(svg.attribute("viewBox").value()); size.x == 0 && box.size() == 4)
        size = {box[2], box[3]};
    if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= MAX_IMAGE_SIDE))
        throw std::runtime_error("<svg> states no usable size");
    return size;
}

} // namespace

Bitmap PaintOutlines(const ColoringBook::Serialization::IDF::IDFImageGeometry& geometry, int size,
                     std::span<const Color32> colors) {
    Vec2 min, max;
    for (const auto& outline : geometry.paths) {
        for (const Vec2& point : outline) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    Sheet sheet(size, (min + max) / 2.0f, max - min);
    // The regions go under the ink because their fills are a little too wide. The shorter of the
    // two lists sets how many are filled, so an empty list of colors leaves bare line art.
    for (std::size_t region = 0; region < std::min(colors.size(), geometry.regions.size()); ++region) {
        for (const int path : geometry.regions[region].paths)
            sheet.Trace(geometry.paths.at(path));
        sheet.FillUnderInk(colors[region]);
    }
    // All the outlines form a single path, and ink goes where an odd number of them encloses a
    // point. Inside an outer contour that is 1, so ink; inside a region's outline within it that
    // is 2, so the fill below shows.
    for (const auto& outline : geometry.paths)
        sheet.Trace(outline);
    sheet.Fill(INK);
    return sheet.ToBitmap();
}

Bitmap PaintCells(const Bitmap& cells, int size) {
    constexpr double GAP = 0.04;
    const Vec2 extent(cells.width, cells.height);
    Sheet sheet(size, extent / 2.0f, extent);
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            // The gap is left at the right and the top of each cell. At 50 pixels to a cell, 48
            // are colored and 2 stay white.
            cairo_rectangle(sheet, x, y, 1 - GAP, 1 - GAP);
            sheet.Fill(cells.At(x, y));
        }
    }
    return sheet.ToBitmap();
}

Bitmap PaintSvg(const std::filesystem::path& file, double scale) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(Files::ReadText(file).c_str()); !parsed)
        throw std::runtime_error(parsed.description());
    // This has to come before the document is written out again, since librsvg reads that text
    // from memory and not the file.
    EmbedImages(document, file.parent_path());
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    // This is a view into the stream's buffer, so the stream must stay unchanged until librsvg has
    // read it.
    const ByteView text = AsBytes(stream.view());

    // Rounded up, so that a part of a pixel at the edge is not cut off: 10.5 by 20 at a scale of
    // 1.5 becomes 16 by 30. The same size serves as viewport and sheet, so the drawing fills the
    // bitmap.
    const glm::dvec2 size = glm::ceil(StatedSize(document.child("svg")) * scale);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    Sheet sheet(static_cast<int>(size.x), static_cast<int>(size.y));
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(text.data(), text.size(), &error), g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), sheet, &viewport, &error))
        throw std::runtime_error(error->message);
    return sheet.ToBitmap();
}

} // namespace ContentTool
