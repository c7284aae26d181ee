/*
 * Sends actions through the parental gate by way of one globally kept controller. Guard stores the
 * action and toggles; depending on the settings that toggles the popup or runs the action at once.
 * An instance must have been created before Guard is called.
 */
#include "SharedUI/Gate/ParentalGateController.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Scene/Scene.h"
#include "SharedUI/Gate/ParentalGate.h"

namespace UI {

using namespace Platform;
using MainMenu::ParentalGate;

namespace {

struct KeptGate {
    Handle<ParentalGateController> controller;
};

} // namespace

Handle<ParentalGateController> ParentalGateController::Instance() {
    return Global<KeptGate>().controller;
}

void ParentalGateController::Guard(Callback<> action) {
    // It must be stored before the toggle, which may run it immediately.
    ParentalGate::ParentalControlAction() = std::move(action);
    Instance()->Toggle();
}

void ParentalGateController::OpenLink(std::string url) {
    Guard(Unowned([url = std::move(url)] { Launcher::Current().OpenLink(url); }));
}

void ParentalGateController::Toggle() {
    if (ApplicationSupport::ApplicationSettingsProvider::Current().familyFriendly)
        PopupOwner::Toggle();
    else
        ParentalGate::RunPendingAction();
}

void ParentalGateController::OnCreate() {
    // A later controller, as when its scene is loaded again, removes its own node and leaves the
    // kept one in place.
    if (Instance()) {
        Destroy(Owner());
        return;
    }
    Global<KeptGate>().controller = this;
    Scene::KeepAcrossLoads(Owner());
}

} // namespace UI
