/*
 * The mute and volume controls that MusicManager and SFXManager both implement.
 */
#pragma once

namespace Audio {

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void Mute() = 0;
    virtual void UnMute() = 0;
    virtual void SetVolume(float volume) = 0;
};

} // namespace Audio
