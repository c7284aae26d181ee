#pragma once

#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class Renderer;

/// Every renderer that is active and enabled, in a slot of its own, and which slots changed since the last frame.
/// An entry holds what culling needs, so that a view can pass over the renderers that it does not see.
class DrawList {
public:
    struct Entry {
        Renderer* renderer = nullptr; ///< Null in a free slot.
        Rect bounds;
        std::uint8_t layer = 0;
        bool isText = false;
        bool stale = false; ///< The fields above are out of date.
    };

    int Add(Renderer& renderer);
    void Remove(int slot);
    void MarkStale(int slot);

    [[nodiscard]] bool HasChanges() const { return !changed.empty(); }
    /// Brings the stale entries up to date and returns their slots. Only the display may call it, once a frame.
    std::vector<int> TakeChanges();

    [[nodiscard]] std::span<const Entry> Entries() const { return entries; }
    /// A copy that is up to date, for a view that is drawn once. It leaves the changes for the display.
    [[nodiscard]] std::vector<Entry> Snapshot() const;

private:
    static void Refresh(Entry& entry);

    std::vector<Entry> entries;
    std::vector<int> freeSlots;
    std::vector<int> changed;
};

} // namespace Platform
