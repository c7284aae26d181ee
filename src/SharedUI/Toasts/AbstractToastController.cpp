#include "SharedUI/Toasts/AbstractToastController.h"

#include "Platform/Scene/Scene.h"
#include "SharedUI/Toasts/ToastsManager.h"

#include <algorithm>

namespace UI {

using namespace Platform;

void AbstractToastController::OnCreate() {
    const auto livesElsewhere = [this](const AbstractToastController* other) { return &other->Owner() != &Owner(); };
    if (std::ranges::any_of(Scene::FindAll<AbstractToastController>(), livesElsewhere)) {
        Destroy(Owner());
        return;
    }
    Scene::KeepAcrossLoads(Owner());
    Subscribe();
}

void AbstractToastController::RequestToast() {
    ToastsManager::OnToastRequested(*this);
}

void AbstractToastController::ShowToast() {
    if (!Toast) {
        Toast = Instantiate(ToastTemplate, *ToastContainer);
        Toast->ToastClosed.Add(this, &AbstractToastController::OnToastClosed);
    }
    InitToast();
    Toast->OnToastOpen();
}

void AbstractToastController::CloseToast() {
    if (Toast)
        Toast->CloseToastImmediately();
}

void AbstractToastController::OnToastClosed() {
    ToastsManager::OnToastClosed();
}

} // namespace UI
