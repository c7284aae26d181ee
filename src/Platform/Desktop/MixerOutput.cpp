/*
 * Plays clips on SDL_mixer channels, with one track for each channel to keep the samples alive
 * while the mixer reads them. Start() picks a channel, fills its track and returns a new voice
 * number. Later calls look the voice up among the tracks, so one whose channel has been reused
 * finds nothing and does nothing.
 */
#include "Platform/Desktop/MixerOutput.h"

#include "Platform/Assets/AudioClip.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Platform {

namespace {

// The format of the game's own clips, which can thus be played where they lie. SDL adapts it to the device.
constexpr int MIXER_RATE = 22'050;
constexpr int MIXER_CHANNELS = 1;
// At 22,050 frames a second, one buffer holds about 23 ms of sound.
constexpr int MIXER_BUFFER_FRAMES = 512;

// One second of 44,100 Hz stereo, 88,200 samples, comes out as about 22,050. A failure gives an
// empty result, so nothing is heard.
std::vector<std::int16_t> ToMixerFormat(const AudioClip& clip, std::span<const std::int16_t> samples) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip.Channels()), clip.SampleRate(), AUDIO_S16SYS, MIXER_CHANNELS,
                           MIXER_RATE),
        &SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), samples.data(), int(samples.size_bytes())) != 0)
        return {};
    // Without the flush, the converter could hold back the last samples and the count below would
    // miss them.
    SDL_AudioStreamFlush(stream.get());
    std::vector<std::int16_t> converted(SDL_AudioStreamAvailable(stream.get()) / sizeof(std::int16_t));
    SDL_AudioStreamGet(stream.get(), converted.data(), int(std::span(converted).size_bytes()));
    return converted;
}

class MixerOutput final : public IAudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(int(tracks.size())); }

    // This body runs before the tracks are destroyed, so the mixer has stopped reading their
    // samples by then.
    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(std::shared_ptr<const AudioClip> clip, TimeSpan position, float volume) override {
        const int channel = ChooseChannel();
        // The halt must come before the assignment below, which frees samples that the mixer may
        // still be reading.
        Mix_HaltChannel(channel);
        Track& track = tracks[channel] = {.voice = ++lastVoice, .clip = std::move(clip)};

        std::span<const std::int16_t> samples = track.clip->SamplesFrom(position);
        if (track.clip->SampleRate() != MIXER_RATE || track.clip->Channels() != MIXER_CHANNELS)
            samples = track.converted = ToMixerFormat(*track.clip, samples);
        // The mixer only reads them.
        track.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                       .alen = Uint32(samples.size_bytes()),
                       .volume = MIX_MAX_VOLUME};

        // A channel keeps the volume of its last sound, so the new one is set before playing. The
        // chunk itself stays at full volume, and 0.5 becomes 64 of 128.
        SetVolume(track.voice, volume);
        Mix_PlayChannel(channel, &track.chunk, 0);
        return track.voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const std::optional<int> channel = ChannelOf(voice))
            Mix_Volume(*channel, RoundToInt(volume * MIX_MAX_VOLUME));
    }

    void Stop(Voice voice) override {
        if (const std::optional<int> channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

private:
    struct Track {
        Voice voice = 0;
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::int16_t> converted;
        Mix_Chunk chunk{};
    };

    // AudioSource never passes 0, which would match a track not yet used.
    [[nodiscard]] std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(tracks, voice, &Track::voice);
        return found == tracks.end() ? std::nullopt : std::optional(int(found - tracks.begin()));
    }

    /// A free one, or else that of the oldest of the shortest sounds, so that a burst of effects spares the music.
    [[nodiscard]] int ChooseChannel() const {
        if (const int free = Mix_GroupAvailable(-1); free >= 0)
            return free;
        // This is reached only when every channel is busy, so each track has a clip. Between two
        // effects of 2 seconds, voices 7 and 9, and music of 90 seconds, voice 7 gives way.
        const auto worth = [](const Track& track) { return std::pair(track.clip->Length(), track.voice); };
        return int(std::ranges::min_element(tracks, {}, worth) - tracks.begin());
    }

    std::array<Track, 24> tracks;
    Voice lastVoice = 0;
};

} // namespace

std::shared_ptr<IAudioOutput> OpenMixerOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(MIXER_RATE, AUDIO_S16SYS, MIXER_CHANNELS, MIXER_BUFFER_FRAMES, nullptr, 0) == 0)
            return std::make_shared<MixerOutput>();
        // Undoes the successful init above; once the device is open, the destructor does this
        // instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound device, so the game will be silent");
    return nullptr;
}

} // namespace Platform
