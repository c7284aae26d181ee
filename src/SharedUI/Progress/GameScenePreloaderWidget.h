#pragma once

#include "Platform/Toolkit/CanvasGroup.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Progress/ProgressBarCategory.h"

#include <string>
#include <vector>

namespace UI {

/// Covers the coloring screen while the picture loads.
class GameScenePreloaderWidget : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::CanvasGroup>;

    static constexpr std::string_view VISIBILITY_CONDITION_KEY = "PRELOADER";

    std::string MessageLoading;
    Platform::Handle<Platform::Text> MessageText;
    Platform::Handle<Platform::Node> PreloaderAnimatedSprite;
    Platform::Handle<Platform::Node> Background;       ///< May be absent.
    Platform::Handle<ProgressBarCategory> progressBar; ///< May be absent.
    /// It activates these when it hides, so list nothing that hides itself.
    std::vector<Platform::Handle<Platform::Node>> ShowTheseOnPreloaderHidden;

    void SetVisibility(bool visible);
    void ToggleOptionalElementsVisibility(bool visible);
    /// Gives way to the no-connection window, and goes on blocking what is behind it.
    void ShowErrorMessage();
    /// A picture that is at hand, and so jumps from 0 to 1, shows no bar.
    void SetDownloadingProgress(float progress);

private:
    void OnStart() override { MessageText->SetText(MessageLoading); }

    float progressBarValue = 0;
};

} // namespace UI
