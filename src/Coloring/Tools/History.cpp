/*
 * Holds a single change: Add() overwrites the one before, and Undo() hands it out and forgets it.
 */
#include "Coloring/Tools/History.h"

#include <utility>

namespace ColoringBook {

void History::Add(std::uint32_t region, int before, Platform::Color colorBefore, int after,
                  Platform::Color colorAfter) {
    latest = HistoryEntry{region, before, after, colorBefore, colorAfter};
}

HistoryEntry History::Undo() {
    return std::exchange(latest, std::nullopt).value();
}

} // namespace ColoringBook
