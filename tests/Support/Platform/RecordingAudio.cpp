/*
 * Keeps one entry for each started sound and plays nothing. A voice is the entry's index plus one,
 * so the first is 1, and SetVolume and Stop subtract that one again. Entries must therefore not be
 * removed while their voices are in use.
 */
#include "Support/Platform/RecordingAudio.h"

namespace Testing {

using namespace Platform;

RecordingAudio& RecordingAudio::Install() {
    const auto output = std::make_shared<RecordingAudio>();
    IAudioOutput::Install(output);
    // The local pointer ends here, so the reference relies on the share handed to Install.
    return *output;
}

std::vector<std::string> RecordingAudio::Names() const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds)
        names.push_back(sound.name);
    return names;
}

IAudioOutput::Voice RecordingAudio::Start(std::shared_ptr<const AudioClip> clip, TimeSpan position, float volume) {
    sounds.push_back({clip->Name(), position.TotalSeconds(), volume});
    return sounds.size();
}

std::string WavFile(double seconds, std::int16_t sample, int sampleRate) {
    // Copies the number as it lies in memory, so its type sets the width of the field. WAV is
    // little-endian, and so must the machine be.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    const auto chunk = [&](const char* name, const std::string& data) { return name + bytes(int(data.size())) + data; };

    std::string samples;
    for (int i = 0; i < seconds * sampleRate; ++i)
        samples += bytes(sample);
    const std::int16_t pcm = 1, channels = 1, frameSize = 2, bits = 16;
    const std::string format =
        bytes(pcm) + bytes(channels) + bytes(sampleRate) + bytes(sampleRate * 2) + bytes(frameSize) + bytes(bits);
    // One second at the default rate gives 44100 bytes of samples and a RIFF size of 4 + 24 +
    // 44108 = 44136.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::shared_ptr<AudioClip> SilentClip(std::string name, double seconds) {
    const std::shared_ptr<AudioClip> clip = AudioClip::Decode(WavFile(seconds));
    clip->SetName(std::move(name));
    return clip;
}

} // namespace Testing
