/*
 * Tests the settings window from the menu: its switches, its links and its consent entry. What the
 * window offers depends on the build options passed to TestPopups, on the device facts and on the
 * user properties, so these are set before OpenSettings. Results are read from the stores and
 * services behind the window, such as SettingsStore for the switches and Launcher for opened
 * links.
 */
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameFeature.h"
#include "Platform/Device/ConsentService.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Storage/SettingsStore.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Settings/MusicToggleBehaviour.h"
#include "Support/Platform/RecordingAudio.h"
#include "Support/SharedUI/TestPopups.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;
using Audio::MusicManager;
using Testing::IsShown;
using Testing::TestPopups;

// Going back to the menu first lets a test call this again and get a window that reflects changed
// properties.
void OpenSettings(TestPopups& game) {
    game.ReturnToMenu();
    game.Press("Settings");
}

TEST(SettingsWindow, EachSwitchIsStoredUnderItsOwnKeyAndShownAgain) {
    // The voice switch is missing by default, so the build has to enable it here.
    TestPopups game({.voiceEnabled = true});
    MusicManager::Instance()->Toggle(true);
    OpenSettings(game);

    const std::pair<std::string, std::string> switches[] = {
        {"Music", "musicOn"}, {"Sounds", "sfxOn"}, {"Vibration", "vibrationOn"}, {"Voice", "VoiceOn"}};
    for (const auto& [name, key] : switches) {
        // The fallback of 1 makes a key that was never written count as on, so only the press can
        // produce the 0 below.
        EXPECT_EQ(SettingsStore::Current().GetInt(key, 1), 1) << name;
        game.Press(name + " on");
        EXPECT_EQ(SettingsStore::Current().GetInt(key, 1), 0) << name;
    }
    game.Press("CloseSettings");
    EXPECT_FALSE(IsShown("Music"));

    // After the restart the labels can say "off" only if the window reads the stored values.
    game.Restart();
    OpenSettings(game);
    for (const auto& [name, key] : switches)
        EXPECT_EQ(game.TextOf(name), name + " off");
}

TEST(SettingsWindow, OnlyThePlayersOwnChangesClickAndNotWithSoundOff) {
    TestPopups game;
    const auto& audio = Testing::RecordingAudio::Install();
    Audio::SFXManager::Instance()->SfxContainer.PressCategoryItem = Testing::SilentClip("click");
    OpenSettings(game);
    game.Press("Sounds");
    // Silence here covers two cases: filling in the switches when the window opens, and the press
    // that turns the sound off.
    EXPECT_TRUE(audio.Names().empty());
    game.Press("Sounds");
    // Turning the sound back on does click, because the sound is on again by the time the click
    // plays.
    EXPECT_THAT(audio.Names(), testing::ElementsAre("click"));
}

TEST(SettingsWindow, HidesWhatTheBuildAndTheDeviceLack) {
    // The link alone does not bring up the Instagram entry, as no account name is given.
    TestPopups game({.versionLabel = "1.2.3", .instagramLink = "https://example.org/nameless"});
    DeviceFacts::Current().hasVibrator = false;
    OpenSettings(game);
    for (const char* name : {"Vibration", "Voice", "Instagram", "TermsOfUse", "PrivacyOptions"})
        EXPECT_FALSE(IsShown(name)) << name;
    EXPECT_EQ(game.TextOf("Version"), "1.2.3");

    // This entry is present even without a link, but pressing it launches nothing.
    game.Press("PrivacyPolicy");
    EXPECT_TRUE(Launcher::Current().commands.empty());
}

TEST(SettingsWindow, LinksOpenAtOnceUnlessTheBuildIsForFamilies) {
    for (const bool familyFriendly : {false, true}) {
        TestPopups game({.familyFriendly = familyFriendly,
                         .privacyPolicyLink = "https://example.org/privacy",
                         .termsOfUseLink = "https://example.org/terms",
                         .instagramAccountName = "@us",
                         .instagramLink = "https://example.org/us"});
        OpenSettings(game);
        for (const char* link : {"PrivacyPolicy", "TermsOfUse", "@us", "RateUs"}) {
            game.Press(link);
            // The family build puts a gate before the link. Closing it unanswered must leave the
            // link unopened, and also uncovers the next entry.
            if (familyFriendly)
                game.Press("CloseGate");
        }
        if (familyFriendly)
            EXPECT_TRUE(Launcher::Current().openedLinks.empty());
        else
            EXPECT_THAT(Launcher::Current().openedLinks,
                        testing::ElementsAre("https://example.org/privacy", "https://example.org/terms",
                                             "https://example.org/us",
                                             ApplicationSupport::ApplicationSettingsProvider::RateUsLink()));
    }
}

TEST(SettingsWindow, OnlyAnAdultMayChangeTheirConsent) {
    TestPopups game({.admobEnabled = true, .googleUMPEnabled = true});
    ConsentService::Current().status = ConsentStatus::Obtained;
    Game::GameFeature::UserProperties().SetAdultUser(false);
    OpenSettings(game);
    // Consent has been obtained, so the player's age is the only thing that hides the entry.
    EXPECT_FALSE(IsShown("PrivacyOptions"));

    Game::GameFeature::UserProperties().SetAdultUser(true);
    OpenSettings(game);
    game.Press("PrivacyOptions");
    game.Press("DoNotConsent");

    // From here on the form fails to open, which must be logged once with the reason.
    ConsentService::Current().formError = "no form";
    game.Press("PrivacyOptions");
    EXPECT_EQ(game.log.Count("Error showing privacy options form with error: no form"), 1);
}

TEST(MusicToggle, StartsFromTheMusicsStateAndSwitchesIt) {
    TestPopups game;
    MusicManager::Instance()->Toggle(true);
    Switch(PortraitScreen(Scene::Root(), "Screen"), "Music").Fill(Color::White()).With<MusicToggleBehaviour>();
    game.Step();
    game.Press("Music");
    // The music was on, so one press saves "off". A switch that ignored the music's state and
    // started off would have saved "on".
    EXPECT_FALSE(MusicManager::SavedState());
}

} // namespace
} // namespace UI
