/*
 * Keeps the material and color of each region of a picture together with the ordered steps that
 * colored them, and turns both into a save and back. A coloring goes through UpdateRegion, which
 * changes the region and appends a step, so the list of regions gives the present look and the
 * history the way to it. Saving and loading share Fields, which passes the data through Columns. A
 * loaded state has the region count of its save until SetParentPage fits it to the page's picture.
 */
#include "Core/Saves/SavedImageStateSimple.h"

#include "Core/Content/Page.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace ColoringBook::Saves {

using namespace Platform;
using Utility::Extensions::Color32Utils;

/// The file holds the regions and the steps as parallel lists.
struct SavedImageStateSimple::Columns {
    std::vector<int> historyRegions;
    std::vector<int> historyMaterials;
    std::vector<std::string> historyColors;
    std::vector<int> regions;
    std::vector<std::string> colors;
};

namespace {

/// One spoilt color is no reason to lose a picture.
Color ParseSavedColor(std::string_view text) {
    try {
        return Color32Utils::FromHexString(text);
    } catch (const std::invalid_argument&) {
        return Color::Black();
    }
}

} // namespace

SavedImageStateSimple::SavedImageStateSimple(std::shared_ptr<Content::Page> page) {
    SetParentPage(std::move(page));
    GrantBonuses();
}

// The granted flag, not the count, decides: an aid used up to 0 with its flag set stays at 0, so
// loading a save does not refill it.
void SavedImageStateSimple::GrantBonuses() {
    if (!hints.granted)
        hints = {DEFAULT_HINTS, true};
    if (!fills.granted)
        fills = {DEFAULT_FILLS, true};
    if (!pourings.granted)
        pourings = {DEFAULT_POURINGS, true};
}

// The page must not be null, as it is dereferenced at once. Without loaded picture data the
// regions stay as they are, and a later call can fit them.
void SavedImageStateSimple::SetParentPage(std::shared_ptr<Content::Page> page) {
    parentPage = std::move(page);
    if (const auto picture = parentPage->CachedImageData()) {
        // The position of a record becomes its region id, which is also its index in the list of
        // regions here, so both sides must keep the same order.
        const auto records = picture->GetRegions();
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i]->SetID(int(i));
        Resize(records.size());
    }
}

void SavedImageStateSimple::Resize(std::size_t regionCount) {
    regions.reserve(regionCount);
    // Added regions get their index as id, which the resize below could not give them; that call
    // only cuts off a surplus. With 3 saved regions and 5 needed, ids 3 and 4 are added; with 5
    // saved and 3 needed, ids 3 and 4 go, and so do their steps.
    while (regions.size() < regionCount)
        regions.push_back({.r = std::uint32_t(regions.size())});
    regions.resize(regionCount);
    std::erase_if(coloringHistory, [&](const ColoringHistoryEntry& step) { return step.RegionID >= regionCount; });
}

void SavedImageStateSimple::UpdateRegion(int regionID, int materialID) {
    // An unknown id, also a negative one, throws std::out_of_range here, before the region or the
    // history has changed.
    SavedRegionStateSimple& region = regions.at(regionID);
    region.m = materialID;
    coloringHistory.push_back({region.r, {region.r, materialID}});
}

void SavedImageStateSimple::UpdateRegion(int regionID, int materialID, Color color) {
    SavedRegionStateSimple& region = regions.at(regionID);
    region.m = materialID;
    region.Color = color;
    // The step holds a copy of the region as it is now, so later colorings of the same region
    // leave earlier steps untouched.
    coloringHistory.push_back({region.r, region});
}

void SavedImageStateSimple::Reset() {
    for (SavedRegionStateSimple& region : regions)
        region.m = 0;
    coloringHistory.clear();
    hints = {DEFAULT_HINTS, true};
    pourings = {DEFAULT_POURINGS, true};
}

// Completes the history so that regions without a step appear in it too. The added steps stay in
// the member and so go into the next save. The returned reference is to that member, which later
// colorings extend.
const std::vector<ColoringHistoryEntry>& SavedImageStateSimple::GetColoringHistory() {
    if (coloringHistory.size() == regions.size())
        return coloringHistory;

    std::vector<bool> hasStep(regions.size());
    for (const ColoringHistoryEntry& step : coloringHistory)
        if (step.RegionID < regions.size())
            hasStep[step.RegionID] = true;

    std::vector<ColoringHistoryEntry> missing;
    for (const SavedRegionStateSimple& region : regions)
        if (!hasStep[region.r])
            missing.push_back({region.r, region});
    // The added steps go before the real ones, highest id first, so the order of the player's
    // steps is kept. With 4 regions and one step for region 2, the result runs 3, 1, 0, 2.
    coloringHistory.insert(coloringHistory.begin(), missing.rbegin(), missing.rend());
    return coloringHistory;
}

std::string SavedImageStateSimple::ToSaveGame() const {
    return ToJson(*this);
}

void SavedImageStateSimple::Fields(Archive& field) {
    // When writing, the columns are filled before the fields are visited; when reading, they start
    // empty and are taken over only after the last field.
    Columns columns = field.IsReading() ? Columns() : ToColumns();
    field("historyRegions", columns.historyRegions);
    field("historyMaterials", columns.historyMaterials);
    field("historyColors", columns.historyColors);
    field("hintsAvailable", hints.available);
    field("hintsGranted", hints.granted);
    field("fillsAvailable", fills.available);
    field("fillsGranted", fills.granted);
    field("pouringsAvailable", pourings.available);
    field("pouringsGranted", pourings.granted);
    field("regions", columns.regions);
    field("colors", columns.colors);

    if (field.IsReading()) {
        FromColumns(columns);
        // Comes after the flags have been read, so it adds just the aids whose flag is still
        // unset.
        GrantBonuses();
    }
}

SavedImageStateSimple::Columns SavedImageStateSimple::ToColumns() const {
    Columns columns;
    // The region id is not written: the position in the list stands for it, and FromColumns
    // numbers the regions the same way.
    for (const SavedRegionStateSimple& region : regions) {
        columns.regions.push_back(region.m);
        columns.colors.push_back(Color32Utils::ToHexString(region.Color));
    }
    for (const ColoringHistoryEntry& step : coloringHistory) {
        columns.historyRegions.push_back(int(step.RegionID));
        columns.historyMaterials.push_back(step.State.m);
        columns.historyColors.push_back(Color32Utils::ToHexString(step.State.Color));
    }
    return columns;
}

void SavedImageStateSimple::FromColumns(const Columns& columns) {
    regions.clear();
    for (std::uint32_t i = 0; i < columns.regions.size(); ++i) {
        // The palette has the color of any other material.
        const bool hasOwnColor = columns.regions[i] < 0 && i < columns.colors.size();
        regions.push_back({i, columns.regions[i], hasOwnColor ? ParseSavedColor(columns.colors[i]) : Color()});
    }

    coloringHistory.clear();
    // The shortest list sets the number of steps, so lists of 10, 10 and 8 entries give 8 steps
    // and no index runs past an end.
    const std::size_t stepCount =
        std::min({columns.historyRegions.size(), columns.historyMaterials.size(), columns.historyColors.size()});
    for (std::size_t i = 0; i < stepCount; ++i) {
        // A negative id wraps to a huge number, -1 to 4294967295, which Resize later drops as an
        // unknown region.
        const auto region = std::uint32_t(columns.historyRegions[i]);
        coloringHistory.push_back(
            {region, {region, columns.historyMaterials[i], ParseSavedColor(columns.historyColors[i])}});
    }
}

} // namespace ColoringBook::Saves
