/*
 * Keeps a list of sounds, each with its own stopwatch, which gives its position with or without a
 * device. At most one is the clip itself; the others are one-shots. Playing, pausing, muting and
 * volume changes all end in Apply(), which drops what has ended, then holds the rest or matches
 * them to the device.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Runtime/Math.h"

#include <algorithm>

namespace Platform {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    StopMainSound();
    clip = std::move(value);
}

void AudioSource::Play() {
    StopMainSound();
    // In a disabled source the sound is only listed, and OnEnable() starts it later.
    if (clip)
        sounds.push_back({.clip = clip});
    Resume();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound) {
    if (!sound || !Running())
        return;
    sounds.push_back({.clip = std::move(sound), .isOneShot = true});
    Apply();
}

void AudioSource::Stop() {
    std::ranges::for_each(sounds, &Hold);
    sounds.clear();
}

void AudioSource::Pause() {
    paused = true;
    Apply();
}

void AudioSource::Resume() {
    paused = false;
    Apply();
}

bool AudioSource::IsPlaying() const {
    const Sound* sound = MainSound();
    return sound && !sound->Ended() && ActiveAndEnabled() && !paused;
}

TimeSpan AudioSource::Position() const {
    const Sound* sound = MainSound();
    return sound && !sound->Ended() ? sound->played.Elapsed() : TimeSpan();
}

void AudioSource::SetVolume(float value) {
    // Clamping comes before the comparison, so 1.5 after 1 changes nothing and the device is not
    // called.
    if (const float clamped = Clamp01(value); std::exchange(volume, clamped) != clamped)
        Apply();
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    Apply();
}

void AudioSource::OnPause(bool value) {
    inBackground = value;
    Apply();
}

const AudioSource::Sound* AudioSource::MainSound() const {
    const auto found = std::ranges::find(sounds, false, &Sound::isOneShot);
    return found == sounds.end() ? nullptr : &*found;
}

void AudioSource::StopMainSound() {
    if (const auto found = std::ranges::find(sounds, false, &Sound::isOneShot); found != sounds.end()) {
        Hold(*found);
        sounds.erase(found);
    }
}

void AudioSource::Hold(Sound& sound) {
    sound.played.Stop();
    if (IAudioOutput* output = IAudioOutput::Current(); output && sound.voice)
        output->Stop(sound.voice);
    // With no voice, the sound is started afresh by the next Apply() that finds the source
    // running, from its elapsed time.
    sound.voice = 0;
}

void AudioSource::Apply() {
    std::erase_if(sounds, [](const Sound& sound) { return sound.Ended(); });
    if (!Running()) {
        std::ranges::for_each(sounds, &Hold);
        return;
    }

    IAudioOutput* output = IAudioOutput::Current();
    const float heardVolume = muted ? 0 : volume;
    for (Sound& sound : sounds) {
        // A sound begun without a device has voice 0, so it joins part way through at the first
        // Apply() after one is installed.
        if (output && sound.voice)
            output->SetVolume(sound.voice, heardVolume);
        else if (output)
            sound.voice = output->Start(sound.clip, sound.played.Elapsed(), heardVolume);
        sound.played.Start();
    }
}

} // namespace Platform
