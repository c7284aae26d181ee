#pragma once

#include "Platform/Runtime/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Content {
class Page;
}

namespace ColoringBook::Saves {

/// How one region is colored. Only a negative material, which is one of the player's own colors, depends on `Color`.
struct SavedRegionStateSimple {
    [[nodiscard]] int MaterialID() const { return m; }
    bool operator==(const SavedRegionStateSimple&) const = default;

    std::uint32_t r = 0; ///< The region.
    int m = 0;           ///< The material; 0 is uncolored.
    Platform::Color Color;
};

/// One step of coloring.
struct ColoringHistoryEntry {
    std::uint32_t RegionID = 0;
    SavedRegionStateSimple State;
};

/// The player's work on one picture, and the aids that are left for it.
class ISavedImageState {
public:
    virtual ~ISavedImageState() = default;

    [[nodiscard]] virtual int HintsAvailable() const = 0;
    virtual void SetHintsAvailable(int value) = 0;
    [[nodiscard]] virtual int FillsAvailable() const = 0;
    virtual void SetFillsAvailable(int value) = 0;
    [[nodiscard]] virtual int PouringsAvailable() const = 0;
    virtual void SetPouringsAvailable(int value) = 0;

    /// Null until a picture has been opened.
    [[nodiscard]] virtual const std::shared_ptr<Content::Page>& ParentPage() const = 0;

    // These three throw std::out_of_range for a region that the picture lacks. An update adds a step to the history.
    virtual void UpdateRegion(int regionID, int materialID) = 0;
    virtual void UpdateRegion(int regionID, int materialID, Platform::Color color) = 0;
    [[nodiscard]] virtual const SavedRegionStateSimple& GetRegion(int region) const = 0;

    /// Uncolors every region, forgets the history, and restores the hints and pourings but not the fills.
    virtual void Reset() = 0;

    /// The steps in order. Unless there are as many as regions, the regions without a step are first put at the front.
    virtual const std::vector<ColoringHistoryEntry>& GetColoringHistory() = 0;

    [[nodiscard]] virtual std::string ToSaveGame() const = 0;
};

} // namespace ColoringBook::Saves
