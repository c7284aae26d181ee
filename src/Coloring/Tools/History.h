#pragma once

#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/Color.h"

#include <cstdint>
#include <optional>

namespace ColoringBook {

/// One change of a region: its material and its color, in eight bits a channel, before and after.
struct HistoryEntry {
    std::uint32_t ID = 0;
    int Before = 0;
    int After = 0;
    Platform::Color32 ColorBefore;
    Platform::Color32 ColorAfter;
};

/// The change of a plain or matched picture that the player may take back: only the latest, and only once.
/// Those pictures clear it when they are created; under the other kinds it is stale.
class History : public Utility::AbstractSingleton<History> {
public:
    [[nodiscard]] bool CanUndo() const { return latest.has_value(); }
    void Add(std::uint32_t region, int before, Platform::Color colorBefore, int after, Platform::Color colorAfter);
    /// Throws unless CanUndo().
    HistoryEntry Undo();
    void Reset() { latest.reset(); }

private:
    std::optional<HistoryEntry> latest;
};

} // namespace ColoringBook
