/*
 * Finds colliders by point or box, through one hash grid for each size class, a power of two.
 * Add() only puts a collider on the pending list; FilePending() works out its box and files it, in
 * the Simulate phase and before each search, so a search sees what was added just before. The
 * corners used for filing stay in the collider, because Remove() needs them to find the same grid
 * and cells after it has moved.
 */
#include "Platform/Physics/ColliderIndex.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// Specks share one grid, or each of their sizes would add a grid for every query to look at.
constexpr float SMALLEST_EXTENT = 1.0f / 16;
/// Cells are about four times as wide as their colliders: scanning a few boxes in a row is cheaper than a cache miss.
constexpr int CELL_DOUBLINGS = 2;

int GridLevel(Vec2 min, Vec2 max) {
    // The level is the binary logarithm of a cell's width: an extent of 1 gives 0 + 2, so cells 4
    // units wide. The smallest extent also keeps log2() away from zero.
    return int(std::lround(std::log2(std::max({max.x - min.x, max.y - min.y, SMALLEST_EXTENT})))) + CELL_DOUBLINGS;
}

std::uint64_t CellKey(Vec2i cell) {
    // The cast to 32 bits stops a negative y from spreading its sign into the half that holds x:
    // cell (1, -1) becomes 0x00000001FFFFFFFF.
    return std::uint64_t{std::uint32_t(cell.x)} << 32 | std::uint32_t(cell.y);
}

} // namespace

ColliderIndex::ColliderIndex() {
    // Or the first tap would pay for a whole picture.
    Phases().Simulate.Add(this, &ColliderIndex::FilePending);
}

void ColliderIndex::Add(PolygonCollider& collider) {
    // Adding a collider again therefore files it anew instead of twice, which is how a change of
    // its place takes effect.
    Remove(collider);
    pending.Append(collider);
    collider.indexing = PolygonCollider::Indexing::Pending;
}

void ColliderIndex::Remove(PolygonCollider& collider) {
    if (collider.indexing == PolygonCollider::Indexing::Pending) {
        pending.Remove(collider);
    } else if (collider.indexing == PolygonCollider::Indexing::Filed) {
        // Gives the level of the filing again, because FilePending() computes it from these same
        // corners. An emptied grid is dropped, since each search visits every grid.
        const auto grid = grids.find(GridLevel(collider.filedMin, collider.filedMax));
        grid->second.Erase({collider.filedMin, collider.filedMax, &collider});
        if (grid->second.Empty())
            grids.erase(grid);
    }
    collider.indexing = PolygonCollider::Indexing::Absent;
}

template <class F>
std::vector<PolygonCollider*> ColliderIndex::Search(Vec2 min, Vec2 max, std::uint32_t layers, F accept) {
    FilePending();
    std::vector<PolygonCollider*> found;
    for (const auto& [level, grid] : grids) {
        grid.ForEachTouching(min, max, [&](const Entry& entry) {
            if ((entry.layerBit & layers) != 0 && accept(entry))
                found.push_back(entry.collider);
        });
    }
    return found;
}

std::vector<PolygonCollider*> ColliderIndex::Containing(Vec2 point, std::uint32_t layers) {
    // For an upright rectangle the box test in the grid has settled the matter, so the polygon is
    // not asked.
    return Search(point, point, layers,
                  [point](const Entry& entry) { return entry.fillsBox || entry.collider->Contains(point); });
}

std::vector<PolygonCollider*> ColliderIndex::WithBoxTouching(Vec2 min, Vec2 max, std::uint32_t layers) {
    return Search(min, max, layers, [](const Entry&) { return true; });
}

void ColliderIndex::FilePending() {
    while (PolygonCollider* collider = pending.First()) {
        // Takes the collider off the list, without which the loop would not end. One skipped below
        // stays absent until it is added again.
        Remove(*collider);
        const auto [min, max] = collider->WorldCorners();
        if (collider->Points().empty() || !std::isfinite(max.x - min.x) || !std::isfinite(max.y - min.y))
            continue;
        // A collider does not contain its upper and right edges, so a tile need not be filed in the cells beyond them.
        collider->filedMin = min;
        // With cells 16 wide, a tile from 12 to 16 is filed in column 0 alone, not in column 1 as
        // well. A side without length stays as it is.
        collider->filedMax = {std::nextafter(max.x, min.x), std::nextafter(max.y, min.y)};
        const int level = GridLevel(collider->filedMin, collider->filedMax);
        // Makes the grid if this level has none. Layer and shape are copied into the entry, so a
        // change to either shows only after another Add(). The layer must lie between 0 and 31 for
        // the shift.
        grids.try_emplace(level, level)
            .first->second.Insert({collider->filedMin, collider->filedMax, collider, 1u << collider->Owner().Layer(),
                                   collider->IsUprightRectangle()});
        collider->indexing = PolygonCollider::Indexing::Filed;
    }
}

ColliderIndex::Grid::Grid(int level) : cellsPerUnit(std::ldexp(1.0, -level)) {}

Vec2i ColliderIndex::Grid::CellOf(Vec2 point) const {
    return {FloorToInt(point.x * cellsPerUnit), FloorToInt(point.y * cellsPerUnit)};
}

template <class F>
void ColliderIndex::Grid::ForEachKey(Vec2 min, Vec2 max, F visit) const {
    const Vec2i first = CellOf(min), last = CellOf(max);
    // Counts in 64 bits, because a 32-bit counter could never pass a last cell at the largest int.
    for (std::int64_t x = first.x; x <= last.x; ++x)
        for (std::int64_t y = first.y; y <= last.y; ++y)
            visit(CellKey(Vec2i(x, y)));
}

void ColliderIndex::Grid::Insert(const Entry& entry) {
    ForEachKey(entry.min, entry.max, [&](std::uint64_t key) { cells[key].push_back(entry); });
}

void ColliderIndex::Grid::Erase(const Entry& entry) {
    ForEachKey(entry.min, entry.max, [&](std::uint64_t key) {
        const auto cell = cells.find(key);
        // The last entry takes the place of the erased one, which is cheap, as the order in a cell
        // does not matter. The collider must be in each of these cells, for the result of the
        // search is used unchecked.
        std::vector<Entry>& entries = cell->second;
        *std::ranges::find(entries, entry.collider, &Entry::collider) = entries.back();
        entries.pop_back();
        if (entries.empty())
            cells.erase(cell);
    });
}

template <class F>
void ColliderIndex::Grid::ForEachTouching(Vec2 min, Vec2 max, F visit) const {
    const auto search = [&](std::uint64_t key, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            // With cells 4 wide, a box from (1, 1) to (5, 5) lies in four of them. A search at
            // (4.5, 4.5) looks only into cell (1, 1), and the overlap's corner is there too, so
            // the entry is reported once.
            const bool touches =
                entry.min.x <= max.x && entry.max.x >= min.x && entry.min.y <= max.y && entry.max.y >= min.y;
            // Of the cells that share an entry, the one with the overlap's lower left corner reports it.
            if (touches && CellKey(CellOf(glm::max(entry.min, min))) == key)
                visit(entry);
        }
    };

    // Computed in doubles, as the cell count of a huge box would overflow an int. If the box spans
    // more cells than are occupied, walking the occupied ones is less work.
    const glm::dvec2 span = glm::dvec2(CellOf(max)) - glm::dvec2(CellOf(min)) + 1.0;
    if (span.x * span.y > double(cells.size())) {
        for (const auto& [key, entries] : cells)
            search(key, entries);
    } else if (span.x > 0 && span.y > 0) {
        ForEachKey(min, max, [&](std::uint64_t key) {
            if (const auto cell = cells.find(key); cell != cells.end())
                search(key, cell->second);
        });
    }
}

} // namespace Platform
