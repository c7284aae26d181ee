/*
 * Plays music and sound effects into a recording device and checks names, volumes, positions and
 * vibration calls. Time passes only when a test steps the game, so the moments at which tracks
 * change are exact. The sound files are generated into the test's resource folder first, and the
 * restarts show which switches were stored.
 */
#include "Core/Audio/MusicManager.h"
#include "Core/Audio/SFXManager.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Storage/SettingsStore.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/RecordingAudio.h"

#include <gmock/gmock.h>

namespace {

using Audio::MusicManager;
using Audio::SFXManager;
using testing::ElementsAre;
using Testing::RecordingAudio;

// Sets up a soundtrack of four names, of which "missing" has no file. The members are built in
// order, so the game is there before the recording device is installed.
class Music : public testing::Test {
protected:
    Music() {
        game.WriteFile("resources/soundtrack.json", R"({"tracks": ["A", "missing", "B", "C"]})");
        for (const std::string name : {"A", "B", "C"})
            game.WriteFile("resources/" + name + ".wav", Testing::WavFile(1));
    }

    Testing::TestCore game;
    RecordingAudio& device = RecordingAudio::Install();
};

TEST_F(Music, OpensWithTheSecondTrackAndGoesRound) {
    EXPECT_TRUE(MusicManager::Instance()->HasTracks());
    game.Step(5);
    // Having tracks is not enough: nothing plays until Toggle switches the music on.
    EXPECT_THAT(device.Names(), ElementsAre());

    MusicManager::Instance()->Toggle(MusicManager::SavedState());
    game.StepSeconds(3.5f);
    // Tracks last one second, so 3.5 seconds reach the fourth. The list without the missing entry
    // is A, B, C, and it starts at B and wraps round.
    EXPECT_THAT(device.Names(), ElementsAre("B", "C", "A", "B"));
    EXPECT_EQ(game.log.Count("Can't load track missing"), 1);
}

TEST_F(Music, SwitchKeepsThePlaceInTheTrackAndIsRemembered) {
    const auto music = MusicManager::Instance();
    music->Toggle(true);
    game.StepSeconds(0.5f);
    music->Toggle(false);
    game.StepSeconds(5);
    EXPECT_TRUE(device.sounds.back().stopped);
    music->UnMute();
    game.Step();
    EXPECT_THAT(device.Names(), ElementsAre("B", "B"));
    // The track goes on where it stopped after half a second; the five seconds of silence do not
    // count.
    EXPECT_NEAR(device.sounds.back().position, 0.5, 0.02);
    EXPECT_FLOAT_EQ(device.sounds.back().volume, 0.9f);

    game.Restart();
    // Toggle(false) was stored, and the later UnMute started the music without changing what is
    // stored.
    EXPECT_FALSE(MusicManager::SavedState());
}

TEST_F(Music, SoftMuteFadesOverThirtyFrames) {
    MusicManager::Instance()->Toggle(true);
    // Each row continues from the volume where the last one ended. Full volume is 0.9 and thirty
    // frames cross it, so a frame is worth 0.03: ten frames down give 0.6, fifteen up from zero
    // give 0.45. Extra frames stay at either end.
    for (const auto& [muted, frames, volume] :
         {std::tuple(true, 10, 0.6), {true, 20, 0}, {true, 10, 0}, {false, 15, 0.45}, {false, 30, 0.9}}) {
        MusicManager::SoftMute(muted);
        game.Step(frames);
        EXPECT_NEAR(device.sounds.back().volume, volume, 1e-4);
    }
}

TEST(SoundEffects, EachEventHasItsSoundAndItsTap) {
    Testing::TestCore game;
    struct Row {
        void (SFXManager::*event)();
        std::string sound, tap;
    };
    // The last column holds the arguments of the first Java call that the event makes; where it is
    // empty, the event must make no call.
    const Row rows[] = {{&SFXManager::OnColorSelected, "ColorSelected", "(45, 50)"},
                        {&SFXManager::OnPressCategoryItem, "PressCategoryItem", ""},
                        {&SFXManager::OnRecolorInvalid, "Error", ""},
                        {&SFXManager::OnAreaColored, "AreaColored", "(25, 40)"},
                        {&SFXManager::OnColorPickerToolActivated, "ColorPickerActivated", ""},
                        {&SFXManager::OnOneOfColorsCompleted, "OneOfColorsCompleted", "(65, 60)"},
                        {&SFXManager::OnCongratulations, "Congratulations", ""},
                        {&SFXManager::OnHintAwarded, "HintAwarded", ""}};
    for (const Row& row : rows)
        game.WriteFile("resources/Sounds/" + row.sound + ".wav", Testing::WavFile(0.1));
    RecordingAudio& device = RecordingAudio::Install();
    SFXManager& sfx = *SFXManager::Instance();
    // An event before the container is set must do no harm. It plays nothing either, since the
    // list at the end has no entry for it.
    sfx.OnRecolorInvalid();
    sfx.SfxContainer = Audio::SFXContainer::FromResources();
    ASSERT_TRUE(sfx.IsVibrationsAvailable());

    auto& calls = Platform::JavaBridge::Current().calls;
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        // Cleared for each event, so that the first call found is its own.
        calls.clear();
        (sfx.*row.event)();
        expected.push_back(row.sound);
        EXPECT_EQ(calls.empty() ? "" : calls[0].substr(calls[0].find('(')), row.tap) << row.sound;
    }
    EXPECT_EQ(device.Names(), expected);
}

TEST(SoundEffects, SwitchesAreIndependentAndRemembered) {
    Testing::TestCore game({.voiceEnabled = true});
    game.WriteFile("resources/Sounds/ColorSelected.wav", Testing::WavFile(0.1));
    for (const std::string number : {"1", "2", "3"})
        game.WriteFile("resources/Voice/" + number + ".wav", Testing::WavFile(0.1));
    const RecordingAudio& device = RecordingAudio::Install();
    const auto& calls = Platform::JavaBridge::Current().calls;
    SFXManager& sfx = *SFXManager::Instance();
    sfx.SfxContainer = Audio::SFXContainer::FromResources();

    sfx.ToggleSfx(false);
    // Only 3 has a recording: the files start at 1 and end at 3. Speaking does not vibrate, so no
    // Java call appears.
    for (const int color : {0, 3, 4, -1})
        sfx.SpeakColor(color);
    EXPECT_THAT(calls, ElementsAre());
    sfx.ToggleVoice(false);
    // With the voice off, the call falls back to the effect for a selected color. Its sound is
    // held back by the effects switch, but its vibration still comes.
    sfx.SpeakColor(3);
    EXPECT_THAT(device.Names(), ElementsAre("3"));
    EXPECT_THAT(calls, testing::Contains("Vibrator.vibrate(VibrationEffect)"));

    const std::size_t callsBefore = calls.size();
    sfx.ToggleVibrations(false);
    sfx.UnMute();
    sfx.SpeakColor(3);
    EXPECT_THAT(device.Names(), ElementsAre("3", "ColorSelected"));
    EXPECT_EQ(calls.size(), callsBefore);

    game.Restart();
    const auto next = SFXManager::Instance();
    // UnMute brought the effects back for that session only, so the stored "off" returns after the
    // restart.
    EXPECT_FALSE(next->SFXEnabled || next->VoiceEnabled || next->VibrationEnabled);
}

TEST(SoundEffects, BuildWithoutVoiceStoresItAsOff) {
    const Testing::TestCore game;
    EXPECT_FALSE(SFXManager::Instance()->VoiceEnabled);
    // The default of -1 tells a stored 0 from a key that was never written.
    for (const auto& [key, value] : {std::pair("sfxOn", 1), {"VoiceOn", 0}, {"vibrationOn", 1}})
        EXPECT_EQ(Platform::SettingsStore::Current().GetInt(key, -1), value) << key;
}

} // namespace
