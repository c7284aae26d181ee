/*
 * Builds the game that the ad tests play in. The constructor feeds the server settings and one
 * creative to the core, connects the ads and a toast watcher to the hub, and passes through the
 * start scene into the game scene. A test then calls InitAds(), asks for an ad and closes it,
 * reading the results from `outcomes` and `toastsSuspended`. The helpers that ask or close also
 * settle, so their effects can be checked straight afterwards.
 */
#include "AdsGame.h"

#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/HubAds.h"
#include "Ads/Layout/AdLayers.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Runtime/Strings.h"
#include "Support/Platform/Interface.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;
using ApplicationSupport::ApplicationSettings;
using Game::SceneService;

namespace {

// Writes through a reference to the test's own flag, because the hub takes ownership of the
// watcher itself.
class ToastWatcher : public Game::ScreensSeam {
public:
    explicit ToastWatcher(bool& suspended) : suspended(suspended) {}
    void SuspendToasts() override { suspended = true; }
    void ResumeToasts() override { suspended = false; }

private:
    bool& suspended;
};

// Becomes valid JSON only once the constructor has replaced SOURCE and MORE. A key repeated
// through MORE, such as "ae": false, follows the default, and the tests rely on the later one
// winning.
constexpr std::string_view SERVER_SETTINGS = R"({"ae": true, "dve": true, "be": true, "cpe": true, "cpfe": true,
    "mediation": {"interval": 0.5, "placements": [
        {"placement": "Interstitial", "sources": [{"name": "SOURCE", "weight": 1}]},
        {"placement": "Rewarded", "sources": [{"name": "SOURCE", "weight": 1}]}]} MORE})";

} // namespace

ApplicationSettings AdsGame::AllOn() {
    ApplicationSettings settings;
    settings.admobEnabled = settings.dailyVideoEnabled = settings.kavelSDKEnabled = true;
    settings.crossPromoFullscreensEnabled = true;
    settings.crossPromoURL = "https://packaged.invalid/offers.json";
    settings.crossPromoCreativeConfigUrl = "https://packaged.invalid/creatives.json";
    return settings;
}

std::string AdsGame::Picture() {
    return std::string(AsText(EncodePng(Bitmap(9, 16))));
}

AdsGame::AdsGame(std::string_view source, std::string_view server, ApplicationSettings settings)
    : TestCore(std::move(settings)) {
    // The comma belongs to the added keys, so an empty `server` leaves no trailing comma.
    const std::string more = server.empty() ? "" : "," + std::string(server);
    EXPECT_TRUE(ApplicationSupport::ExternalSettingsProvider::Instance().FromJson(
        ReplaceAll(ReplaceAll(SERVER_SETTINGS, "SOURCE", source), "MORE", more)));

    WriteFile("site/creative.png", Picture());
    Ads::CrossPromo::CrossPromoCreativeManager::LoadConfig(
        fmt::format(R"({{"creatives": [{{"enabled": true, "creativeUrl": "{}", "packageName": "org.example.app"}}]}})",
                    PICTURE_URL));

    Game::GameManager::Connect(std::make_unique<Ads::HubAds>());
    Game::GameManager::Connect(std::make_unique<ToastWatcher>(toastsSuspended));
    // The builder has to be registered before the scene is loaded, since loading is what puts the
    // ad layers in place.
    SetScene(SceneService::START_SCENE_INDEX, UI::BuildAdLayers);
    LoadScene(SceneService::START_SCENE_INDEX);
    LoadScene(SceneService::GAME_SCENE_INDEX);
}

void AdsGame::InitAds() {
    Ads::AdsManager::Instance()->Init();
    Settle();
}

Ads::AdLifecycleEvent AdsGame::Note(const char* outcome) {
    // Captures the bare pointer, so `outcome` must outlive the ad; the callers pass literals.
    return {this, [this, outcome] { outcomes.emplace_back(outcome); }};
}

void AdsGame::AskForInterstitial() {
    Ads::AdsManager::ShowInterstitial(Note("done"));
    Settle();
}

void AdsGame::AskForVideo() {
    Ads::AdsManager::ShowRewardedVideo(Note("reward"), Note("cancel"));
    Settle();
}

bool AdsGame::AdIsUp() {
    return IsShown("CloseAd") || IsShown("CloseCreative");
}

void AdsGame::CloseAd() {
    // The two kinds of ad name their close button differently, so the one on screen decides which
    // is pressed.
    Press(*this, IsShown("CloseAd") ? "CloseAd" : "CloseCreative");
    Settle();
}

void AdsGame::WatchAd() {
    StepSeconds(FullscreenAd::VIDEO_SECONDS);
    CloseAd();
}

} // namespace Testing
