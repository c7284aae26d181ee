#pragma once

#include "Platform/Scene/Component.h"
#include "SharedUI/UIEvents.h"

namespace Platform {
class Button;
class Text;
} // namespace Platform

namespace UI {

/// Asks the player to accept the privacy policy and, if the game has any, the terms of use.
class WelcomeDialogBehaviour : public Platform::Component {
public:
    Platform::Handle<Platform::Text> WelcomeDialogText;
    Platform::Handle<Platform::Button> PrivacyPolicyLink;
    Platform::Handle<Platform::Button> TermsOfUseLink;
    Platform::Handle<Platform::Button> AcceptButton;
    UIEventGeneric TermsAccepted;

private:
    void OnCreate() override;
};

} // namespace UI
