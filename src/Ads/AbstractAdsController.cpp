/*
 * Decides whether an ad may be loaded, and sees that the caller of a show hears one outcome.
 * RequestNew() opens a request that EndRequest() settles. Show() stores the callbacks as a task,
 * and the first outcome to arrive takes that task away, so later ones find nothing to tell.
 */
#include "Ads/AbstractAdsController.h"

#include "Analytics/CustomEvent.h"
#include "Analytics/CustomEventReporter.h"
#include "Core/Game/GameManager.h"
#include "Platform/Runtime/Strings.h"

namespace Ads {

using namespace Platform;
using Analytics::CustomEvent;
using Utility::Logs::DebugLog;

namespace {

/// A caller's mistake must not keep the ad from being cleared away.
void SafeAction(const AdLifecycleEvent& action) {
    try {
        action();
    } catch (const std::exception& error) {
        DebugLog::Log("AdDisplayTask.SafeAction failed...");
        DebugLog::LogException(error);
    }
}

} // namespace

void AbstractAdsController::RequestNew() {
    Trace("{0}.RequestNew");
    const DateTime now = DateTime::Now();
    if (IsReady())
        return Trace("{0}.RequestNew rejected: Ready!");
    if (requestInProgress)
        return Trace("{0}.RequestNew rejected: In progress!");
    // With an interval of 61 seconds, a call 40 seconds after the last request is turned down. The
    // default interval of zero turns none down while the clock runs forward.
    if (lastRequestDateTime && now - *lastRequestDateTime < MinRequestInterval())
        return Trace("{0}.RequestNew rejected: Too frequent requests!");

    // Set before the call, because a source may end its request inside RequestNewAd(). Set
    // afterwards, the flag would stay up and block later loads.
    requestInProgress = true;
    if (RequestNewAd())
        lastRequestDateTime = now;
    else
        requestInProgress = false;
}

// A failed load keeps the time of its request, so a retry still has to wait out the interval.
void AbstractAdsController::EndRequest(bool loaded) {
    requestInProgress = false;
    Ready = loaded;
}

void AbstractAdsController::Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
                                 AdLifecycleEvent onFailed) {
    Trace("{0}.Show");
    displayTask = {std::move(onCompleted), std::move(onCancelled), std::move(onFailed)};
    // The ad counts as used from here, so it is not offered twice and a new load may begin.
    Ready = false;
    Placement = placement;
    ReportEvent(CustomEvent::AD_VIEW, CustomEvent::GetAdType(placement), "", "");
    Game::GameManager::AdsStartedShowing();
}

void AbstractAdsController::ReportEvent(std::string_view action, std::string_view adsType, std::string_view image,
                                        std::string_view package) const {
    Analytics::CustomEventReporter::EventAds(action, Alias(), adsType, image, package);
}

// Checked before FinishTask(), which empties the task. A close that follows a completed show
// therefore does not raise OnAdCancelled.
void AbstractAdsController::TaskClosed() {
    if (!displayTask)
        return;
    FinishTask(&AdDisplayTask::OnClosed);
    OnAdCancelled.Raise();
}

void AbstractAdsController::FinishTask(AdLifecycleEvent AdDisplayTask::* outcome) {
    // Taken first, since the caller may begin another show.
    if (const std::optional<AdDisplayTask> task = std::exchange(displayTask, std::nullopt))
        SafeAction(*task.*outcome);
}

// The counterpart of AdsStartedShowing() in Show().
void AbstractAdsController::AdDisplayed() {
    OnAdDisplayed.Raise();
    Game::GameManager::AdsStoppedShowing();
}

// typeid on the object gives its dynamic type, so the log names the concrete source.
std::string AbstractAdsController::MyType() const {
    return TypeName(typeid(*this));
}

} // namespace Ads
