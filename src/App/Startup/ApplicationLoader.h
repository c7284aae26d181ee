#pragma once

#include "App/Startup/ProgressCategory.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Scene/Component.h"

#include <map>

namespace Audio {
class SFXSettings;
}

namespace UI {
class ProgressBarCategory;
}

namespace UI::Startup {
class AbstractStartupAnimation;
}

namespace ApplicationSupport {

/// Runs the start scene: brings up the services, updates the content and opens the menu. When the game comes back to
/// the start scene later in a run, only the content is updated.
class ApplicationLoader : public Platform::Component {
public:
    /// The share of each job in the loading bar, by the number of its ProgressCategory.
    static std::map<int, float> ProgressWeight();

    Platform::Handle<Audio::SFXSettings> SFXSettings;
    /// Either of these may be absent.
    Platform::Handle<UI::ProgressBarCategory> progressBar;
    Platform::Handle<UI::Startup::AbstractStartupAnimation> StartupAnimation;
    Platform::Event<ProgressCategory, float> Progressed;

    /// Fetches the schedule and starts the weekly challenges. Start-up does not call it, so the game has none.
    static Platform::Routine InitChallengeSystem();

private:
    void OnStart() override { StartRoutine(Boot()); }

    Platform::Routine Boot();
    Platform::Routine FirstBoot();
    Platform::Routine Init();
    Platform::Routine UpdateContent();
    void UpdateProgressState(ProgressCategory category, float totalValue);
};

} // namespace ApplicationSupport
