/*
 * Plays clips through the mixer with SDL's disk driver and reads the loudness back from the file
 * that driver writes. After a clip is started, stopped or rescaled, the engine is stepped until
 * the newest sample has the expected sum. A second case names a driver that does not exist and
 * expects no output and no logged error.
 */
#include "Platform/Desktop/MixerOutput.h"

#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/RecordingAudio.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using namespace Platform;

TEST(MixerOutput, MixesClipsOfAnyRateAtTheirVolumes) {
    Testing::TestEngine engine;
    // This driver of SDL writes the samples to a file.
    const std::filesystem::path heard = engine.folder / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    const ScopeExit restore([] { unsetenv("SDL_AUDIODRIVER"); });
    const auto hears = [&](int level) {
        return engine.StepUntil([&] {
            const Bytes raw = Files::ReadBytes(heard);
            // Joins the last two bytes, low byte first, into one signed 16-bit sample.
            return raw.size() >= 2 && std::abs(std::int16_t(raw.end()[-1] << 8 | raw.end()[-2]) - level) < 20;
        });
    };

    const std::shared_ptr<IAudioOutput> output = OpenMixerOutput();
    ASSERT_TRUE(output);
    const auto music = output->Start(AudioClip::Decode(Testing::WavFile(30, 4000)), {}, 1);
    EXPECT_TRUE(hears(4000));
    // 2000 at half volume adds 1000 to the music's 4000.
    const auto foreign = output->Start(AudioClip::Decode(Testing::WavFile(5, 2000, 44'100)), {}, 0.5f);
    EXPECT_TRUE(hears(5000));

    // More effects at once than there are channels.
    output->Stop(foreign);
    // Silent clips leave the sum alone, but the music must still answer to its handle afterwards:
    // 4000 * 0.25 = 1000.
    for (int i = 0; i < 100; ++i)
        output->Start(Testing::SilentClip("tap", 0.2), {}, 1);
    output->SetVolume(music, 0.25f);
    EXPECT_TRUE(hears(1000));
    output->Stop(music);
    EXPECT_TRUE(hears(0));
}

TEST(MixerOutput, MissingDeviceIsSilence) {
    const Testing::CapturedLog log;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(OpenMixerOutput());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(log.Lines(LogLevel::Error), testing::IsEmpty());
}

} // namespace
