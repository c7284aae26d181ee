#pragma once

#include "SharedUI/Toasts/AbstractToastController.h"

#include <optional>

namespace Platform {
class Text;
}

namespace UI {

class LevelUpToast : public AbstractToast {
public:
    Platform::Handle<Platform::Text> descriptionText;
};

/// Announces the player's latest level. One that is reached while coloring waits for the menu.
class LevelUpToastController : public AbstractToastController {
    void Subscribe() override;
    void InitToast() override;
    void OnToastClosed() override;

    void OnLevelChanged(int level);
    void RequestIfDue();

    std::optional<int> levelToShow;
    int shownLevel = 0;
    bool isQueued = false;
};

} // namespace UI
