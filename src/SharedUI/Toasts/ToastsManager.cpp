#include "SharedUI/Toasts/ToastsManager.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Handle.h"

#include <deque>

namespace UI::ToastsManager {

using Utility::Logs::DebugLog;

namespace {

struct ToastQueue {
    std::deque<Platform::Handle<IToastController>> ToastControllers;
    bool isAdsRequired = false;
};

ToastQueue& Queue() {
    return Platform::Global<ToastQueue>();
}

/// Null if nobody waits. A destroyed controller would never end its turn, so it is skipped.
IToastController* Head() {
    auto& controllers = Queue().ToastControllers;
    while (!controllers.empty() && !controllers.front())
        controllers.pop_front();
    return controllers.empty() ? nullptr : controllers.front().Get();
}

void ShowHead() {
    if (IToastController* head = Head()) {
        DebugLog::Log("ToastManager: ShowToast");
        head->ShowToast();
    }
}

} // namespace

void OnToastRequested(IToastController& controller) {
    DebugLog::Log("ToastManager: RequestToast");
    auto& controllers = Queue().ToastControllers;
    const bool isTurnTaken = !controllers.empty() && controllers.front();
    controllers.emplace_back(controller);
    if (!isTurnTaken)
        ShowHead();
}

void OnToastClosed() {
    DebugLog::Log("ToastManager: OnToastClosed");
    if (!Queue().ToastControllers.empty())
        Queue().ToastControllers.pop_front();
    if (!Queue().isAdsRequired)
        ShowHead();
}

void OnAdsRequired() {
    Queue().isAdsRequired = true;
    if (IToastController* head = Head())
        head->CloseToast();
}

void OnAdsClosed() {
    Queue().isAdsRequired = false;
    ShowHead();
}

} // namespace UI::ToastsManager
