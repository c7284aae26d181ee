#include "Platform/Graphics/GlyphAtlas.h"

#include "Platform/Runtime/Frame.h"

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

/// Blank pixels between cells, so that filtering picks up nothing of a neighbour.
constexpr int CELL_GAP = 1;
constexpr int SHELF_HEIGHT_STEP = 8;

} // namespace

std::optional<Rect> GlyphAtlas::Add(Vec2i size, Paint paint) {
    if (std::max(size.x, size.y) > SIZE / 2)
        return std::nullopt;
    Shelf* shelf = FindShelf(size + CELL_GAP);
    if (!shelf) {
        // Not at once: the text that was built earlier in this frame has yet to be drawn.
        if (!std::exchange(full, true))
            Defer({this, &GlyphAtlas::Clear});
        return std::nullopt;
    }

    const Vec2i position = shelf->next;
    shelf->next.x += size.x + CELL_GAP;
    cells.push_back({position, size, std::move(paint)});
    return Rect::FromMinMax(Vec2(position) / float(SIZE), Vec2(position + size) / float(SIZE));
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(Vec2i size) {
    const int height = (size.y + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.next.x + size.x <= SIZE)
            return &shelf;

    const int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    return bottom + height <= SIZE ? &shelves.emplace_back(Shelf{{0, bottom}, height}) : nullptr;
}

void GlyphAtlas::Clear() {
    cells.clear();
    shelves.clear();
    full = false;
    ++generation;
    Add({4, 4}, [](std::span<std::uint8_t> pixels) { std::ranges::fill(pixels, 255); }); // Around SOLID_UV.
}

} // namespace Platform
