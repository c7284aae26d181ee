#pragma once

#include "SharedUI/Popups/AbstractPopupWindow.h"
#include "SharedUI/Settings/ToggleWithLabel.h"

namespace UI {

/// The settings window. The sound managers keep and store the switches; it only mirrors them. What this build, device
/// and player have no use for is hidden when the window is made.
class SettingsScreenBehaviour : public AbstractPopupWindow {
public:
    Platform::Handle<ToggleWithLabel> MusicToggle;
    Platform::Handle<ToggleWithLabel> SoundToggle;
    Platform::Handle<ToggleWithLabel> VibrationToggle;
    Platform::Handle<ToggleWithLabel> VoiceToggle;

    Platform::Handle<Platform::Button> PrivacyPolicyLinkButton;
    Platform::Handle<Platform::Button> TermsOfUseLinkButton;
    Platform::Handle<Platform::Button> InstagramLinkButton;
    Platform::Handle<Platform::Text> InstagramLinkLabel;
    Platform::Handle<Platform::Button> RateUsButton;
    Platform::Handle<Platform::Button> ConsentSettingsButton;
    Platform::Handle<Platform::Text> VersionLabel;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetUpLinks();
    void SetUpToggles();
    void Connect(ToggleWithLabel& toggle, UIStateGetter read, void (*write)(bool));

    bool isTogglesUpdated = false;
};

} // namespace UI
