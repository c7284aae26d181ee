#pragma once

#include "Platform/Assets/AudioClip.h"
#include "Platform/Audio/AudioOutput.h"

#include <string>
#include <vector>

namespace Testing {

/// A sound device that notes what it is told to play.
class RecordingAudio final : public Platform::IAudioOutput {
public:
    struct Sound {
        std::string name;
        double position = 0; ///< Where it began, in seconds.
        float volume = 0;
        bool stopped = false;
    };

    /// Good until the engine ends or restarts.
    static RecordingAudio& Install();

    /// The names of the clips, in the order in which they were started.
    [[nodiscard]] std::vector<std::string> Names() const;

    Voice Start(std::shared_ptr<const Platform::AudioClip> clip, Platform::TimeSpan position, float volume) override;
    void SetVolume(Voice voice, float volume) override { sounds.at(voice - 1).volume = volume; }
    void Stop(Voice voice) override { sounds.at(voice - 1).stopped = true; }

    std::vector<Sound> sounds;
};

/// A 16-bit mono WAV file of one constant sample.
std::string WavFile(double seconds, std::int16_t sample = 0, int sampleRate = 22'050);
std::shared_ptr<Platform::AudioClip> SilentClip(std::string name, double seconds = 1);

} // namespace Testing
