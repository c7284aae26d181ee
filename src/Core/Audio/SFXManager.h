#pragma once

#include "Core/Audio/ISoundManager.h"
#include "Core/Audio/SFXSettings.h"
#include "Core/Vibrations/VibrationManager.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"

#include <string_view>

namespace Platform {
class AudioSource;
}

namespace Audio {

/// Sound effects, spoken color numbers and haptic taps, each under a stored switch of its own.
class SFXManager : public Utility::AbstractVeshSingleton<SFXManager>, public ISoundManager {
public:
    static constexpr std::string_view STORED_PREFS_SFX_KEY = "sfxOn";
    static constexpr std::string_view STORED_PREFS_VOICE_KEY = "VoiceOn";
    static constexpr std::string_view STORED_PREFS_VIBRATION_KEY = "vibrationOn";

    /// A switch that was never stored is on.
    static bool GetSavedState(std::string_view key);
    static void SetSavedState(std::string_view key, bool state);

    void Init(const SFXSettings& settings) { SfxContainer = settings.SfxContainer; }

    /// These set a switch and store it.
    void ToggleSfx(bool active);
    void ToggleVoice(bool active);
    void ToggleVibrations(bool active);
    [[nodiscard]] bool IsVibrationsAvailable() const { return Vibrations::VibrationManager::IsVibrationsAvailable(); }

    /// For this run only.
    void Mute() override;
    void UnMute() override;
    [[nodiscard]] float Volume() const;
    void SetVolume(float volume) override;

    void PlaySFX(const SFXContainer::Clip& clip);
    void DefaultVibrate(Vibrations::DefaultVibrationType type);
    /// Says the number, counted from 1; with the voice off it is OnColorSelected().
    void SpeakColor(int id);

    void OnColorSelected();
    void OnAreaColored();
    void OnOneOfColorsCompleted();
    void OnPressCategoryItem() { PlaySFX(SfxContainer.PressCategoryItem); }
    void OnRecolorInvalid() { PlaySFX(SfxContainer.Error); }
    void OnColorPickerToolActivated() { PlaySFX(SfxContainer.ColorPickerActivated); }
    void OnCongratulations() { PlaySFX(SfxContainer.Congratulations); }
    void OnHintAwarded() { PlaySFX(SfxContainer.HintAwarded); }

    SFXContainer SfxContainer;
    bool SFXEnabled = false;
    bool VoiceEnabled = false;
    bool VibrationEnabled = false;

private:
    void OnCreate() override;

    Platform::Handle<Platform::AudioSource> source;
};

} // namespace Audio
