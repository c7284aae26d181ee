#pragma once

#include "Core/Audio/ISoundManager.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

namespace Audio {

/// Plays the soundtrack round and round, and fades it out for scene loads and videos. It is silent until switched on.
class MusicManager : public Utility::AbstractVeshSingleton<MusicManager>, public ISoundManager {
public:
    static constexpr std::string_view STORED_PREFS_KEY = "musicOn";

    /// Whether the player wants music; true until they say otherwise.
    static bool SavedState();
    static void SetSavedState(bool on);
    /// Fades out, or back in. The music runs on meanwhile.
    static void SoftMute(bool muted);

    /// Asking for the instance is all the setting up that it needs.
    void Init() {}
    /// Switches the music and stores the choice.
    void Toggle(bool active);
    void Mute() override;
    void UnMute() override;

    [[nodiscard]] bool HasTracks() const { return !tracks.empty(); }
    /// Relative to VolumeScale.
    [[nodiscard]] float Volume() const;
    /// Sets what Volume() gives, but not the level that a fade returns to.
    void SetScaledVolume(float value);
    /// Sets the source's own volume, and the level that a fade returns to.
    void SetVolume(float volume) override;

    float VolumeScale = 0.9f;
    bool Playing = false; ///< While set, a finished track is followed by the next.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LoadTracks();
    void PlayNextTrack();

    Platform::Handle<Platform::AudioSource> source;
    std::vector<std::shared_ptr<Platform::AudioClip>> tracks;
    std::size_t trackIndex = 0;
    float desiredVolume = 0;
    float volumeTick = 0;
    float volumeChangeDirection = 0;
    bool softMuted = false;
};

} // namespace Audio
