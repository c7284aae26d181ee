#pragma once

#include "Gallery/Progression/ProgressValues.h"

#include <cstdint>

namespace Challenges {

/// The keys among the challenges' values that outlast a period.
class WeeklyChallengesInternalData {
public:
    static constexpr char KEY_PREFIX[] = "id:";

    explicit WeeklyChallengesInternalData(Progression::ProgressValues& values) : externalValuesStorage(values) {}

    /// It orders the main challenges for a whole cycle of weeks.
    [[nodiscard]] int RandomSeed() const { return externalValuesStorage.Get(INTERNALDATA_SEED_KEY); }
    void SetRandomSeed(int value) { externalValuesStorage.Set(INTERNALDATA_SEED_KEY, value); }
    /// Within that cycle.
    [[nodiscard]] int Week() const { return externalValuesStorage.Get(INTERNALDATA_WEEK_KEY); }
    void SetWeek(int value) { externalValuesStorage.Set(INTERNALDATA_WEEK_KEY, value); }
    /// Of the last period that was seen active.
    [[nodiscard]] int LastWeeklyId() const { return externalValuesStorage.Get(INTERNALDATA_LASTID_KEY); }
    void SetLastWeeklyId(int value) { externalValuesStorage.Set(INTERNALDATA_LASTID_KEY, value); }

    /// Whether the page has been received as a reward.
    [[nodiscard]] bool IsPageCompleted(std::uint32_t pageId) const {
        return externalValuesStorage.Has(PageKey(pageId));
    }
    void SetPageCompleted(std::uint32_t pageId) { externalValuesStorage.Set(PageKey(pageId), 1); }

private:
    static constexpr char INTERNALDATA_SEED_KEY[] = "id:s";
    static constexpr char INTERNALDATA_WEEK_KEY[] = "id:w";
    static constexpr char INTERNALDATA_LASTID_KEY[] = "id:lid";
    static constexpr char INTERNALDATA_COMPLETE_PAGE_PREFIX[] = "id:pc:";

    static std::string PageKey(std::uint32_t pageId) {
        return INTERNALDATA_COMPLETE_PAGE_PREFIX + std::to_string(pageId);
    }

    Progression::ProgressValues& externalValuesStorage;
};

} // namespace Challenges
