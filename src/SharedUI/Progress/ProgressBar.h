#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI {

/// A filled bar, with an end cap that follows the fill and a label; either of those may be absent.
class ProgressBar : public Platform::Component {
public:
    Platform::Handle<Platform::ImageBox> progressBar;
    Platform::Handle<Platform::ImageBox> progressBarRound; ///< Anchored to the middle of the fill's left edge.
    Platform::Handle<Platform::Text> progressBarValue;

    /// The fill is clamped. NaN, as from nothing out of nothing, shows as full.
    void SetProgress(float currentProgress);
    /// Also writes "current / max" on the label.
    void SetProgress(int current, int max);
    void SetProgressValue(std::string_view val) { progressBarValue->SetText(val); }

protected:
    [[nodiscard]] float Progress() const { return progress; }
    void OnCreate() override;

private:
    void PlaceEndCap();

    float progress = 0;
};

} // namespace UI
