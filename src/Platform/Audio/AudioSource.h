#pragma once

#include "Platform/Assets/AudioClip.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Scene/Component.h"

#include <memory>
#include <vector>

namespace Platform {

/// Plays one clip, and any number of one-shots over it. While it is paused or disabled, or the program is in the
/// background, its sounds keep their places.
class AudioSource : public Component {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Ends the clip that was playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Starts the clip from its beginning, and ends a pause.
    void Play();
    /// A source that is paused or disabled ignores this.
    void PlayOneShot(std::shared_ptr<AudioClip> sound);
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();

    /// Whether the clip is under way. This follows its length, with or without a sound device.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] TimeSpan Position() const;

    /// From 0 to 1.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);
    /// A muted source plays on, unheard.
    [[nodiscard]] bool Muted() const { return muted; }
    void SetMuted(bool value);

private:
    struct Sound {
        [[nodiscard]] bool Ended() const { return played.Elapsed() >= clip->Length(); }

        std::shared_ptr<AudioClip> clip;
        bool isOneShot = false;
        Stopwatch played;
        IAudioOutput::Voice voice = 0;
    };

    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }
    void OnPause(bool value) override;

    [[nodiscard]] bool Running() const { return ActiveAndEnabled() && !paused && !inBackground; }
    [[nodiscard]] const Sound* MainSound() const;
    void StopMainSound();
    static void Hold(Sound& sound);
    /// Brings the sounds and the device in line with the state of the source.
    void Apply();

    std::shared_ptr<AudioClip> clip;
    std::vector<Sound> sounds;
    float volume = 1;
    bool muted = false;
    bool paused = false;
    bool inBackground = false;
};

} // namespace Platform
