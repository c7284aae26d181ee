/*
 * Runs the whole game on a headless host with a fixed clock, keeping its data and pictures in a
 * temporary folder. The constructor describes the application for the host and then launches the
 * game, and Restart launches it again with the same options.
 */
#include "Support/App/TestGame.h"

#include "App/Launch.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"

namespace Testing {

using namespace Platform;

namespace {

Application DescribeIn(const TemporaryFolder& folder, App::Options options) {
    options.dataDir = folder / "data";
    options.picturesDir = folder / "pictures";
    options.verbose = true;
    Application application = App::Describe(options);
    std::filesystem::create_directories(application.dataFolder);
    return application;
}

} // namespace

// DescribeIn changes its own copy of the options, so both the launch and the stored member get
// them as the caller gave them.
TestGame::TestGame(App::Options options)
    : HeadlessHost(DescribeIn(folder, options),
                   WithFixedClock({.size = options.WindowSize(), .now = options.now, .draw = options.draw})),
      Player(static_cast<HeadlessHost&>(*this)), options(options) {
    App::Launch(options);
}

std::filesystem::path TestGame::SettingsWithAds() {
    return Application::DefaultShareFolder() / "settings-with-ads.json";
}

std::filesystem::path TestGame::SettingsWithOneAdSource(const TemporaryFolder& folder) {
    std::string settings = Files::ReadText(SettingsWithAds());
    // Renames the keys, for example to "unused_kavelSDKEnabled", so that their values stay in the
    // file but are no longer found.
    for (const std::string setting : {"kavelSDKEnabled", "crossPromoCreativeConfigUrl"})
        settings = ReplaceAll(settings, setting, "unused_" + setting);
    Files::Write(folder / "settings.json", settings);
    return folder / "settings.json";
}

void TestGame::Restart(const std::function<void()>& meanwhile) {
    HeadlessHost::Restart(meanwhile);
    App::Launch(options);
}

} // namespace Testing
