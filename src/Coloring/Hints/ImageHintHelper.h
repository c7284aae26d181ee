#pragma once

namespace ColoringBook {

/// Earns the player free hints for the regions finished in one numbered or pixel picture, and tells the hub how far off
/// the next one is.
class ImageHintHelper {
public:
    static constexpr int HINT_REWARD_PERIOD = 75;
    static constexpr int MAX_HINTS_PER_IMAGE = 2;

    /// The regions that one hint takes.
    [[nodiscard]] int GetHintRewardPeriod() const;

    void OnImageStateLoaded();
    void UpdateHintProgress() const;
    /// Adds a hint to the open saved state if the count stands at a multiple of the period.
    void TryToGrantHint() const;

    /// The picture keeps these current.
    int CompletedRegions = 0;
    int TotalRegions = 0;

private:
    int hintAwardsPossible = 1;
};

} // namespace ColoringBook
