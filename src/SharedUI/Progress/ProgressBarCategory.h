#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"

#include <map>

namespace UI {

/// A loading bar whose fill is the weighted sum of how far several jobs have come.
class ProgressBarCategory : public Platform::Component {
public:
    Platform::Handle<Platform::ImageBox> progressBar;

    /// Empties the bar.
    void InitCategory(const std::map<int, float>& categoryWeight);
    void UpdateProgress(int category, float categoryValue);
    /// Sets the fill alone; the categories go on from their own sum.
    void UpdateProgress(float value) { progressBar->SetFillAmount(value); }

private:
    struct Category {
        float share = 0;
        float value = 0;
    };

    std::map<int, Category> categoryWeightValue;
    float progressValue = 0;
};

} // namespace UI
