#pragma once

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Lifetime.h"
#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// The one-channel texture that all text shares. It only hands out places: a glyph is painted when the device first
/// needs it, so laying text out is cheap.
class GlyphAtlas : public Tracked {
public:
    static constexpr int SIZE = 2048;
    /// Texture coordinates that are fully covered, for solid triangles in a batch of text.
    static constexpr Vec2 SOLID_UV{2.0f / SIZE, 2.0f / SIZE};

    /// Fills a cell's zeroed pixels, bottom row first.
    using Paint = std::function<void(std::span<std::uint8_t> pixels)>;

    struct Cell {
        Vec2i position;
        Vec2i size;
        Paint paint;
    };

    static GlyphAtlas& Current() { return Global<GlyphAtlas>(); }
    /// A full atlas is emptied at the start of the next frame. This number then changes, and all text must be rebuilt.
    static int Generation() { return Current().generation; }

    GlyphAtlas() { Clear(); }

    /// The texture coordinates of a new cell, or nothing if there is no room.
    std::optional<Rect> Add(Vec2i size, Paint paint);
    /// Oldest first.
    [[nodiscard]] const std::vector<Cell>& Cells() const { return cells; }

private:
    /// A row of cells of about the same height.
    struct Shelf {
        Vec2i next;
        int height = 0;
    };

    Shelf* FindShelf(Vec2i size);
    void Clear();

    std::vector<Cell> cells;
    std::vector<Shelf> shelves;
    int generation = 0;
    bool full = false;
};

} // namespace Platform
