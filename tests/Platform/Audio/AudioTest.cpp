/*
 * Checks the decoding of WAV clips and the playback of audio sources, with and without a sound
 * device. The engine is stepped by hand, so playing time is exact and nothing has to be waited
 * for. RecordingAudio takes the place of a device and keeps a record of each sound's position,
 * volume and whether it was stopped. It has to be installed before a source starts to play.
 */
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/RecordingAudio.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using Testing::RecordingAudio;
using Testing::SilentClip;

// Needs a running engine, since the source is attached to the scene's root. The scene owns it, so
// the reference is good only until its owner is destroyed.
AudioSource& SourcePlaying(double seconds) {
    auto& source = Scene::Root().AddChild("Speaker").Add<AudioSource>();
    source.SetClip(SilentClip("tune", seconds));
    source.Play();
    return source;
}

TEST(AudioClip, DecodesWavAndRefusesAnyDamage) {
    // 10 ms at 8000 samples a second make 80 samples. The first 4 ms take 32 of them, which leaves
    // the 48 expected below.
    const std::string wav = Testing::WavFile(0.01, -1234, 8000);
    const auto clip = AudioClip::Decode(wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Length(), TimeSpan::FromMilliseconds(10));
    EXPECT_THAT(std::vector(clip->Samples().begin(), clip->Samples().end()), testing::Each(-1234));
    EXPECT_EQ(clip->SamplesFrom(TimeSpan::FromMilliseconds(4)).size(), 48u);
    // A start beyond the end gives an empty range, not an error.
    EXPECT_TRUE(clip->SamplesFrom(TimeSpan::FromDays(1)).empty());

    for (std::size_t size = 0; size < wav.size(); ++size)
        EXPECT_FALSE(AudioClip::Decode(wav.substr(0, size))) << size;
    // The format, the channels, the rate and the bits of a sample.
    for (const int offset : {20, 22, 25, 34})
        EXPECT_FALSE(AudioClip::Decode(std::string(wav).replace(offset, 1, 1, '\0'))) << offset;
}

TEST(AudioSource, PlaysForTheLengthOfItsClipWithoutADevice) {
    Testing::TestEngine engine;
    const AudioSource& source = SourcePlaying(1);
    // No device is installed here, so the end of the clip must come from the engine's time: still
    // playing at 0.9 seconds, over at 1.1.
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, EveryInterruptionKeepsThePosition) {
    Testing::TestEngine engine;
    const RecordingAudio& device = RecordingAudio::Install();
    AudioSource& source = SourcePlaying(10);
    // Each function starts the interruption when given true and ends it when given false: pausing
    // the source, disabling it, deactivating its owner, pausing the whole engine.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { on ? source.Pause() : source.Resume(); },
        [&](bool on) { source.SetEnabled(!on); },
        [&](bool on) { source.Owner().SetActive(!on); },
        [&](bool on) { on ? engine.Pause() : engine.Resume(); },
    };
    double played = 0;
    for (const auto& interrupt : interruptions) {
        engine.StepSeconds(1);
        interrupt(true);
        EXPECT_TRUE(device.sounds.back().stopped);
        // Twice the clip's length, so if interrupted time counted, the clip would be over. The
        // expected position grows only by the one second played in each round: 1, 2, 3, 4.
        engine.StepSeconds(20);
        interrupt(false);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FALSE(device.sounds.back().stopped);
        EXPECT_NEAR(device.sounds.back().position, ++played, 0.001);
    }
}

TEST(AudioSource, OneShotsOverlapAndFollowTheSource) {
    Testing::TestEngine engine;
    const RecordingAudio& device = RecordingAudio::Install();
    using Sound = RecordingAudio::Sound;
    AudioSource& source = SourcePlaying(10);
    source.PlayOneShot(SilentClip("tap"));
    source.PlayOneShot(SilentClip("tap"));
    // A missing clip is ignored and adds no sound, as the list of three names shows.
    source.PlayOneShot(nullptr);
    ASSERT_THAT(device.Names(), testing::ElementsAre("tune", "tap", "tap"));

    // Muting brings the volume to 0 without forgetting the 0.5, which returns afterwards for the
    // one-shots as well as the main clip.
    source.SetVolume(0.5f);
    source.SetMuted(true);
    EXPECT_THAT(device.sounds, testing::Each(testing::Field(&Sound::volume, 0)));
    source.SetMuted(false);
    // FieldsAre goes by the order of the fields in Sound, so adding or moving one there means
    // changing this line.
    EXPECT_THAT(device.sounds, testing::Each(testing::FieldsAre(testing::_, 0, 0.5f, false)));

    // One-shots have no owner of their own and must end together with the source that started
    // them.
    DestroyImmediately(source.Owner());
    EXPECT_THAT(device.sounds, testing::Each(testing::Field(&Sound::stopped, true)));
}

} // namespace
