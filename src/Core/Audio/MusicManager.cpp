/*
 * Plays the loaded tracks in a loop on a single audio source. OnCreate prepares the source, the
 * fade step and the tracks; after that OnUpdate does the work, moving a fade along and starting
 * the next track when one ends. Mute and UnMute stop and resume playback, whereas SoftMute only
 * sets the direction in which OnUpdate moves the volume.
 */
#include "Core/Audio/MusicManager.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Storage/SettingsStore.h"

namespace Audio {

bool MusicManager::SavedState() {
    return Platform::SettingsStore::Current().GetInt(STORED_PREFS_KEY, 1) == 1;
}

void MusicManager::SetSavedState(bool on) {
    Platform::SettingsStore::Current().SetInt(STORED_PREFS_KEY, on);
}

void MusicManager::SoftMute(bool muted) {
    const Platform::Handle<MusicManager> music = Instance();
    // Only a real change sets a direction; repeating the current state does nothing.
    if (music && std::exchange(music->softMuted, muted) != muted)
        music->volumeChangeDirection = muted ? -1 : 1;
}

void MusicManager::Toggle(bool active) {
    if (active)
        UnMute();
    else
        Mute();
    SetSavedState(active);
}

void MusicManager::Mute() {
    // Cleared so that OnUpdate does not take the halted source for a finished track and start the
    // next one.
    Playing = false;
    source->Pause();
    source->SetMuted(true);
    source->SetEnabled(false);
}

void MusicManager::UnMute() {
    Playing = true;
    source->SetEnabled(true);
    source->SetMuted(false);
    source->Resume();
}

// With VolumeScale at 0.9, a source volume of 0.45 reads as 0.5, and SetScaledVolume(0.5) sets
// 0.45 again.
float MusicManager::Volume() const {
    return source->Volume() / VolumeScale;
}

void MusicManager::SetScaledVolume(float value) {
    source->SetVolume(VolumeScale * value);
}

void MusicManager::SetVolume(float volume) {
    source->SetVolume(volume);
    desiredVolume = volume;
}

void MusicManager::OnCreate() {
    constexpr int FADE_FRAMES = 30;
    source = Owner().GetOrAdd<Platform::AudioSource>();
    SetVolume(source->Volume() * VolumeScale);
    // Needs the desiredVolume that SetVolume has just set. A source that starts at 1 gets 0.9,
    // which makes a step of 0.03 per frame.
    volumeTick = desiredVolume / FADE_FRAMES;
    LoadTracks();
}

void MusicManager::OnUpdate() {
    // The direction is not reset when a fade ends; the clamp is what holds the volume at 0 or at
    // desiredVolume.
    if (volumeChangeDirection != 0)
        source->SetVolume(Platform::Clamp(source->Volume() + volumeChangeDirection * volumeTick, 0, desiredVolume));
    if (Playing && !source->IsPlaying())
        PlayNextTrack();
}

void MusicManager::LoadTracks() {
    for (const std::string& name : ApplicationSupport::ApplicationSettingsProvider::Soundtrack().tracks) {
        if (auto clip = Platform::Resources::LoadAudioClip(name))
            tracks.push_back(std::move(clip));
        else
            Utility::Logs::DebugLog::LogErrorFormat("MusicManager.LoadTracks: Can't load track {0}", name);
    }
}

void MusicManager::PlayNextTrack() {
    // Also keeps the remainder below from dividing by zero.
    if (tracks.empty())
        return;
    // The index moves first, so the second track is the one that opens.
    trackIndex = (trackIndex + 1) % tracks.size();
    source->SetClip(tracks[trackIndex]);
    source->Play();
}

} // namespace Audio
