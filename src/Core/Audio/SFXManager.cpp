/*
 * Plays effects and spoken numbers through one audio source and passes taps to the
 * VibrationManager. OnCreate restores the three switches from the settings store, and the play
 * methods check them at each call. The game events at the end pair a sound with a vibration of
 * fitting strength.
 */
#include "Core/Audio/SFXManager.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Storage/SettingsStore.h"

namespace Audio {

using Vibrations::DefaultVibrationType;

bool SFXManager::GetSavedState(std::string_view key) {
    return Platform::SettingsStore::Current().GetInt(key, 1) == 1;
}

void SFXManager::SetSavedState(std::string_view key, bool state) {
    Platform::SettingsStore::Current().SetInt(key, state);
}

void SFXManager::OnCreate() {
    // A first run finds no stored switches and reads them as 1, so the toggles below then write
    // sfxOn and vibrationOn as 1.
    source = Owner().GetOrAdd<Platform::AudioSource>();
    ToggleSfx(GetSavedState(STORED_PREFS_SFX_KEY));
    ToggleVoice(GetSavedState(STORED_PREFS_VOICE_KEY) &&
                ApplicationSupport::ApplicationSettingsProvider::Current().voiceEnabled);
    ToggleVibrations(GetSavedState(STORED_PREFS_VIBRATION_KEY));
}

void SFXManager::ToggleSfx(bool active) {
    SFXEnabled = active;
    SetSavedState(STORED_PREFS_SFX_KEY, active);
}

void SFXManager::ToggleVoice(bool active) {
    VoiceEnabled = active;
    SetSavedState(STORED_PREFS_VOICE_KEY, active);
}

void SFXManager::ToggleVibrations(bool active) {
    VibrationEnabled = active;
    SetSavedState(STORED_PREFS_VIBRATION_KEY, active);
}

void SFXManager::Mute() {
    // The cleared switch stops new effects, and the muted source silences what is already playing,
    // spoken numbers included, as they share it.
    SFXEnabled = false;
    source->SetMuted(true);
}

void SFXManager::UnMute() {
    SFXEnabled = true;
    source->SetMuted(false);
}

float SFXManager::Volume() const {
    return source->Volume();
}

void SFXManager::SetVolume(float volume) {
    source->SetVolume(volume);
}

void SFXManager::PlaySFX(const SFXContainer::Clip& clip) {
    if (SFXEnabled)
        source->PlayOneShot(clip);
}

void SFXManager::DefaultVibrate(DefaultVibrationType type) {
    if (VibrationEnabled)
        Vibrations::VibrationManager::DefaultVibrate(type);
}

void SFXManager::SpeakColor(int id) {
    // With the voice on, the number replaces both the selection sound and its vibration. Id 3
    // plays ColorsList[2]; an id below 1 or beyond the list plays nothing, which also guards the
    // index.
    if (!VoiceEnabled)
        OnColorSelected();
    else if (id >= 1 && id <= std::ssize(SfxContainer.ColorsList))
        source->PlayOneShot(SfxContainer.ColorsList[id - 1]);
}

// Sound and vibration check their own switches, so with effects off the tap can still be felt.
void SFXManager::OnColorSelected() {
    PlaySFX(SfxContainer.ColorSelected);
    DefaultVibrate(DefaultVibrationType::Medium);
}

void SFXManager::OnAreaColored() {
    PlaySFX(SfxContainer.AreaColored);
    DefaultVibrate(DefaultVibrationType::Light);
}

void SFXManager::OnOneOfColorsCompleted() {
    PlaySFX(SfxContainer.OneOfColorsCompleted);
    DefaultVibrate(DefaultVibrationType::Heavy);
}

} // namespace Audio
