#pragma once

#include "Core/Saves/ISavedImageState.h"

namespace Platform {
class Archive;
}

namespace ColoringBook::Saves {

/// The content of a ".cbsave" file.
class SavedImageStateSimple final : public ISavedImageState {
public:
    static constexpr int DEFAULT_HINTS = 1;
    static constexpr int DEFAULT_FILLS = 2;
    static constexpr int DEFAULT_POURINGS = 1;

    SavedImageStateSimple() = default;
    /// An uncolored picture with the initial aids.
    explicit SavedImageStateSimple(std::shared_ptr<Content::Page> page);

    [[nodiscard]] int HintsAvailable() const override { return hints.available; }
    void SetHintsAvailable(int value) override { hints.available = value; }
    [[nodiscard]] int FillsAvailable() const override { return fills.available; }
    void SetFillsAvailable(int value) override { fills.available = value; }
    [[nodiscard]] int PouringsAvailable() const override { return pourings.available; }
    void SetPouringsAvailable(int value) override { pourings.available = value; }
    /// Gives each aid that the picture has never had.
    void GrantBonuses();

    [[nodiscard]] const std::shared_ptr<Content::Page>& ParentPage() const override { return parentPage; }
    /// Also fits the state to the page's picture data, if that is loaded. A save may come from another picture of the
    /// same alias: missing regions are added uncolored, and unknown ones dropped with their steps.
    void SetParentPage(std::shared_ptr<Content::Page> page);

    void UpdateRegion(int regionID, int materialID) override;
    void UpdateRegion(int regionID, int materialID, Platform::Color color) override;
    [[nodiscard]] const SavedRegionStateSimple& GetRegion(int region) const override { return regions.at(region); }
    void Reset() override;
    const std::vector<ColoringHistoryEntry>& GetColoringHistory() override;

    [[nodiscard]] std::string ToSaveGame() const override;
    void Fields(Platform::Archive& field);

private:
    struct Aid {
        int available = 0;
        bool granted = false;
    };

    struct Columns;

    void Resize(std::size_t regionCount);
    [[nodiscard]] Columns ToColumns() const;
    void FromColumns(const Columns& columns);

    std::vector<SavedRegionStateSimple> regions; ///< By region id.
    std::vector<ColoringHistoryEntry> coloringHistory;
    Aid hints;
    Aid fills;
    Aid pourings;
    std::shared_ptr<Content::Page> parentPage;
};

} // namespace ColoringBook::Saves
