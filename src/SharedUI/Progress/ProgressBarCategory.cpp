/*
 * Weights become shares of their total, and each report from a job moves one running sum by that
 * job's change alone.
 */
#include "SharedUI/Progress/ProgressBarCategory.h"

#include "Foundation/Utility/Logs/DebugLog.h"

namespace UI {

void ProgressBarCategory::InitCategory(const std::map<int, float>& categoryWeight) {
    float total = 0;
    for (const auto& [category, weight] : categoryWeight)
        total += weight;
    categoryWeightValue.clear();
    for (const auto& [category, weight] : categoryWeight)
        categoryWeightValue[category].share = weight / total;
    progressValue = 0;
    UpdateProgress(progressValue);
}

void ProgressBarCategory::UpdateProgress(int category, float categoryValue) {
    const auto found = categoryWeightValue.find(category);
    if (found == categoryWeightValue.end()) {
        Utility::Logs::DebugLog::LogWarningFormat("ProgressBarCategory.Update: Category '{0}' not found.", category);
        return;
    }
    auto& [share, value] = found->second;
    // The exchange stores the new value and yields the old one. A job with share 0.25 going from
    // 0.4 to 0.8 adds 0.1.
    progressValue += share * (categoryValue - std::exchange(value, categoryValue));
    UpdateProgress(progressValue);
}

} // namespace UI
