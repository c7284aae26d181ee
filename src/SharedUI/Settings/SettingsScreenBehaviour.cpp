/*
 * Links, toggles and the consent button are set up at creation, and the toggles read their states
 * at start. Each toggle is tied to its audio manager by a pair of functions, one reading the
 * setting and one writing it. The order matters: setup decides which toggles are visible, and only
 * those are refreshed, after which changes begin to give press feedback.
 */
#include "SharedUI/Settings/SettingsScreenBehaviour.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/ConsentService.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Gate/LinkButton.h"

namespace UI {

using namespace Platform;
using ApplicationSupport::ApplicationSettingsProvider;
using Audio::MusicManager;
using Audio::SFXManager;

namespace {

// Tracking consent must be required, the consent platform enabled, the status required or already
// obtained, and the user an adult. If one of these fails, the button stays hidden.
bool HasPrivacyOptions() {
    const ConsentStatus status = ConsentService::Current().status;
    return ApplicationSettingsProvider::AdsTrackingRequired() &&
           ApplicationSettingsProvider::Current().googleUMPEnabled &&
           (status == ConsentStatus::Required || status == ConsentStatus::Obtained) &&
           Game::GameFeature::UserProperties().AdultUser();
}

void ShowPrivacyOptions() {
    ConsentService::Current().ShowPrivacyOptionsForm([](const ConsentService::Error& error) {
        if (error)
            Utility::Logs::DebugLog::LogError("Error showing privacy options form with error: " + *error);
    });
}

} // namespace

void SettingsScreenBehaviour::OnCreate() {
    AbstractPopupWindow::OnCreate();
    SetUpLinks();
    SetUpToggles();
    // Decided once, at creation; a consent status that changes later does not alter the button on
    // this screen.
    ConsentSettingsButton->Owner().SetActive(HasPrivacyOptions());
    ConsentSettingsButton->Clicked.Add(&ShowPrivacyOptions);
}

void SettingsScreenBehaviour::OnStart() {
    // Toggles hidden during setup, such as vibration on a device without it, are skipped.
    for (const auto& toggle : {MusicToggle, SoundToggle, VibrationToggle, VoiceToggle})
        if (toggle->Owner().ActiveSelf())
            toggle->UpdateState();
    // Set only after the refresh, so a change reported during it makes no press feedback.
    isTogglesUpdated = true;
    VersionLabel->SetText(ApplicationSettingsProvider::Current().versionLabel);
}

void SettingsScreenBehaviour::SetUpLinks() {
    const auto& settings = ApplicationSettingsProvider::Current();
    BindLink(*PrivacyPolicyLinkButton, settings.privacyPolicyLink);
    BindOptionalLink(*TermsOfUseLinkButton, settings.termsOfUseLink);

    BindOptionalLink(*InstagramLinkButton, settings.HasInstagram() ? settings.instagramLink : "");
    // The label follows the same condition as the button above, so the two appear or vanish
    // together.
    InstagramLinkLabel->Owner().SetActive(settings.HasInstagram());
    InstagramLinkLabel->SetText(settings.instagramAccountName);

    RateUsButton->Owner().SetActive(!ApplicationSettingsProvider::IsRunningOnIOS());
    // The link is looked up at the press, not during setup.
    RateUsButton->Clicked.Add([] { ParentalGateController::OpenLink(ApplicationSettingsProvider::RateUsLink()); });
}

void SettingsScreenBehaviour::SetUpToggles() {
    Connect(
        *MusicToggle, [] { return MusicManager::Instance()->Playing; },
        [](bool isOn) { MusicManager::Instance()->Toggle(isOn); });
    Connect(
        *SoundToggle, [] { return SFXManager::Instance()->SFXEnabled; },
        [](bool isOn) { SFXManager::Instance()->ToggleSfx(isOn); });
    Connect(
        *VibrationToggle, [] { return SFXManager::Instance()->VibrationEnabled; },
        [](bool isOn) { SFXManager::Instance()->ToggleVibrations(isOn); });
    Connect(
        *VoiceToggle, [] { return SFXManager::Instance()->VoiceEnabled; },
        [](bool isOn) { SFXManager::Instance()->ToggleVoice(isOn); });

    // These two hide what the device or the settings do not offer, and OnStart relies on that
    // having happened.
    VibrationToggle->Owner().SetActive(SFXManager::Instance()->IsVibrationsAvailable());
    VoiceToggle->Owner().SetActive(ApplicationSettingsProvider::Current().voiceEnabled);
}

// The reader is handed over to the toggle, to be called when it wants the state. The writer is a
// plain function pointer, so the lambdas passed for it cannot capture anything.
void SettingsScreenBehaviour::Connect(ToggleWithLabel& toggle, UIStateGetter read, void (*write)(bool)) {
    toggle.StateRetriever = std::move(read);
    toggle.StateChanged.Add(this, [this, write](bool isOn) {
        // The setting is written first, so the feedback call already meets the new state, for
        // example when sound has just been switched off.
        write(isOn);
        if (isTogglesUpdated)
            SFXManager::Instance()->OnPressCategoryItem();
    });
}

} // namespace UI
