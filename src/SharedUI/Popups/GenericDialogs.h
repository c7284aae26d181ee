/*
 * Three small dialogs report presses to whoever subscribes: a single confirmation, a yes or no,
 * and a yes or no with a details button.
 */
#pragma once

#include "Platform/Scene/Component.h"

namespace Platform {
class Button;
}

/// Dialogs that turn their buttons into events. None closes itself: that is up to whoever asked.
namespace UI {

class DialogGenericOk : public Platform::Component {
public:
    Platform::Handle<Platform::Button> yesButton;
    // Carries no value, as there is only one answer.
    Platform::Event<> ValueReceived;

protected:
    void OnCreate() override;
    void OnValueReceived() { ValueReceived.Raise(); }
};

class DialogGenericYesNo : public Platform::Component {
public:
    Platform::Handle<Platform::Button> yesButton;
    Platform::Handle<Platform::Button> noButton;
    // True from yesButton, false from noButton.
    Platform::Event<bool> ValueReceived;

protected:
    void OnCreate() override;
    void OnValueReceived(bool value) { ValueReceived.Raise(value); }
};

class DialogGenericYesNoDetails : public DialogGenericYesNo {
public:
    Platform::Handle<Platform::Button> detailsButton;
    // Separate from ValueReceived, so asking for details does not count as an answer.
    Platform::Event<> DetailsRequired;

protected:
    void OnCreate() override;
    void OnDetailsRequired() { DetailsRequired.Raise(); }
};

} // namespace UI
