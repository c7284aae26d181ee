#pragma once

#include "App/CommandLine/Options.h"
#include "Support/Platform/TestEngine.h"
#include "playtest/Player.h"

namespace Testing {

/// The whole game with its real scenes and content, on the headless host, as playtest runs it. The player's files are
/// in a temporary folder. It has not run a frame yet, and its clock reads noon on 15 March 2024, UTC, unless `now` is
/// set.
class TestGame : public TestSurroundings, public Platform::HeadlessHost, public Playtest::Player {
public:
    explicit TestGame(App::Options options = {});

    /// The settings that switch on ads, consent, cross-promotion and attribution.
    static std::filesystem::path SettingsWithAds();
    /// Writes a copy of those in which no ad is drawn by lot, so that it is known which buttons a video has.
    static std::filesystem::path SettingsWithOneAdSource(const TemporaryFolder& folder);

    /// Quits, and starts again on the same files. `meanwhile` runs while the game is closed.
    void Restart(const std::function<void()>& meanwhile = {});

private:
    App::Options options;
};

} // namespace Testing
