#pragma once

#include "Platform/Runtime/DateTime.h"

#include <cstdint>
#include <memory>

namespace Platform {

class AudioClip;

/// A sound device. It only makes noise: the sources keep the time, so the game runs the same without one.
class IAudioOutput {
public:
    /// Names one playing of a clip. It is never 0, and harmless to use after the sound has ended.
    using Voice = std::uint64_t;

    virtual ~IAudioOutput() = default;

    /// Null means silence.
    static IAudioOutput* Current();
    /// The output lasts until the engine ends.
    static void Install(std::shared_ptr<IAudioOutput> output);

    virtual Voice Start(std::shared_ptr<const AudioClip> clip, TimeSpan position, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace Platform
