#pragma once

#include "Ads/IAdsController.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/DateTime.h"

#include <optional>
#include <string>

namespace Ads {

/// What all sources share: the gate before a load, and the outcome callbacks of the show in progress.
///
///     idle -> requesting -> ready -> showing -> idle
///
/// A source ends each request with EndRequest(), and each show with one Task...() and then AdDisplayed().
class AbstractAdsController : public IAdsController, public Platform::Tracked {
public:
    using IAdsController::Show;

    [[nodiscard]] bool IsReady() const final { return Ready && IsImplementationReady(); }
    [[nodiscard]] bool IsRequestInProgress() const final { return requestInProgress; }
    void RequestNew() final;
    /// An override calls this, and then shows its ad.
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

protected:
    [[nodiscard]] virtual Platform::TimeSpan MinRequestInterval() const { return {}; }
    /// Whether the loaded ad itself can still be shown.
    [[nodiscard]] virtual bool IsImplementationReady() const = 0;
    /// Starts loading one ad. False if it could not even ask, which does not count as a request.
    virtual bool RequestNewAd() = 0;
    virtual void ReportEvent(std::string_view action, std::string_view adsType, std::string_view image,
                             std::string_view package) const;

    void EndRequest(bool loaded);

    /// Whether the caller of Show() is still waiting.
    [[nodiscard]] bool HasDisplayTask() const { return displayTask.has_value(); }
    // Each tells that caller, and does nothing once it has been told.
    void TaskCompleted() { FinishTask(&AdDisplayTask::OnCompleted); }
    void TaskClosed();
    void TaskFailed() { FinishTask(&AdDisplayTask::OnFailed); }

    /// Gives the screen back to the game.
    void AdDisplayed();
    void AdError() { OnAdError.Raise(); }

    /// {0} is the full name of the class.
    void Trace(std::string_view format, const auto&... arguments) const {
        Utility::Logs::DebugLog::LogFormat(format, MyType(), arguments...);
    }

    bool Ready = false;                           ///< An ad was loaded and has not been shown.
    AdPlacement Placement = AdPlacement::Default; ///< Of the last show.

private:
    struct AdDisplayTask {
        AdLifecycleEvent OnCompleted;
        AdLifecycleEvent OnClosed;
        AdLifecycleEvent OnFailed;
    };

    [[nodiscard]] std::string MyType() const;
    void FinishTask(AdLifecycleEvent AdDisplayTask::* outcome);

    std::optional<AdDisplayTask> displayTask;
    std::optional<Platform::DateTime> lastRequestDateTime;
    bool requestInProgress = false;
};

} // namespace Ads
