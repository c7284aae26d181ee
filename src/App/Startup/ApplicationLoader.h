#pragma once

#include "App/Startup/ProgressCategory.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Scene/Component.h"

#include <chrono>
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
    /// The update goes on after the gallery has opened if the server is slow.
    Platform::Routine UpdateContent();
    static Platform::Routine UpdateContentAfterSettings(Platform::RoutineHandle settings, ProgressReport report);
    /// Waits for work that runs on beyond the start scene, but not past the deadline of the start.
    Platform::Routine UntilDoneOrLate(Platform::RoutineHandle work) const;
    void UpdateProgressState(ProgressCategory category, float totalValue);

    std::chrono::steady_clock::time_point serverDeadline;
};

} // namespace ApplicationSupport
