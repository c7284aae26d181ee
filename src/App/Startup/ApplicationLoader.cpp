#include "App/Startup/ApplicationLoader.h"

#include "Ads/AdsManager.h"
#include "Analytics/AppsFlyerManager.h"
#include "Analytics/CustomEventReporter.h"
#include "Analytics/TilvoAnalyticsManager.h"
#include "App/Startup/BuiltinContent.h"
#include "App/Startup/ContentUpdate.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/Documents.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/ApplicationSupport/NotificationManager.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Gallery/Achievements/AchievementsSystem.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Device/ServicesCore.h"
#include "Platform/Runtime/Clock.h"
#include "SharedUI/Progress/ProgressBarCategory.h"
#include "SharedUI/Startup/AbstractStartupAnimation.h"

namespace ApplicationSupport {

using namespace Platform;
using Audio::MusicManager;
using Game::GameManager;
using Utility::Logs::DebugLog;

namespace {

constexpr double BUNDLE_CACHE_DAYS = 14;
constexpr std::int64_t BUNDLE_CACHE_BYTES = 100 << 20;

/// However the server behaves, the gallery opens this long after the start at the latest, with what the game has.
constexpr std::chrono::seconds SERVER_DEADLINE{5};

/// Carries on, once the gallery has opened, with the downloads that the start scene began.
class StartupWork : public Component {};

/// What outlasts the start scene.
struct StartupState {
    bool initialized = false;
    bool notificationHandled = false;
    Handle<StartupWork> host;
    RoutineHandle settings; ///< The server settings, as long as they are on their way.
    RoutineHandle update;   ///< The content update, likewise.

    RoutineHandle Start(Routine routine) {
        if (!host)
            host = Scene::PersistentRoot().AddChild("StartupWork").Add<StartupWork>();
        return host->StartRoutine(std::move(routine));
    }
};

Routine InitTilvoServices(const char* env) {
    Routine initialize = ServicesCore::Initialize(env);
    try {
        co_await std::move(initialize);
    } catch (const std::exception& error) {
        DebugLog::LogErrorFormat("InitializeTilvoServices error: {0}", error.what());
    }
}

Routine UpdateExternalSettings() {
    return FetchDocument(
        {.url = ApplicationSettingsProvider::Current().externalSettingsURL,
         .mayBeLocal = true,
         .read = [](const std::string& text) { return ExternalSettingsProvider::Instance().FromJson(text); }});
}

void InitCache() {
    BundleCache& cache = BundleCache::Current();
    cache.expiration = TimeSpan::FromDays(BUNDLE_CACHE_DAYS);
    cache.maximumSize = std::min(cache.maximumSize, BUNDLE_CACHE_BYTES);
    DebugLog::LogFormat("Cache size: {0:#,0}, location: {1}", cache.maximumSize, cache.Folder().string());
}

/// These wait until the player has been asked for consent, by when the start scene is long gone.
void InitSDKs() {
    Ads::AdsManager::UpdateAdsConfiguration();
    Ads::AdsManager::Instance()->Init();
    Analytics::TilvoAnalyticsManager::Init();
    Analytics::AppsFlyerManager::AppsFlyerManager::Instance()->Init();
    GameManager::Events().WelcomeSceneCompleted.Remove(&InitSDKs);
}

void InitSDKsAfterWelcome() {
    // An earlier visit to the start scene may have left its subscription.
    GameManager::Events().WelcomeSceneCompleted.Remove(&InitSDKs);
    GameManager::Events().WelcomeSceneCompleted.Add(&InitSDKs);
}

void StartMusic() {
    MusicManager::Instance()->Toggle(MusicManager::SavedState());
}

/// The payload stays for the whole run, but its picture opens once: later visits here, a day on or from the
/// no-connection window, lead to the gallery.
void StartGame() {
    bool& handled = Global<StartupState>().notificationHandled;
    if (!handled && NotificationManager::HasNotificationPayload()) {
        handled = true;
        GameManager::GoToMenuSceneFromNotification(*NotificationManager::LastNotificationPayload());
    } else {
        GameManager::GoToMenuScene();
    }
}

} // namespace

std::map<int, float> ApplicationLoader::ProgressWeight() {
    using enum ProgressCategory;
    return {{int(Settings), 1}, {int(ContentIndex), 1}, {int(Content), 5}, {int(Pages), 1},
            {int(Daily), 1},    {int(CrossPromo), 1},   {int(Banner), 1},  {int(Stories), 1}};
}

Routine ApplicationLoader::Boot() {
    Stopwatch loadingTimer;
    loadingTimer.Start();
    // A real time, as the limits of the HTTP client are: it is the player's.
    serverDeadline = std::chrono::steady_clock::now() + SERVER_DEADLINE;
    if (progressBar)
        progressBar->InitCategory(ProgressWeight());

    if (Global<StartupState>().initialized) {
        using enum ProgressCategory;
        for (const ProgressCategory category : {Settings, ContentIndex, Daily, CrossPromo, Banner})
            UpdateProgressState(category, 1);
        co_await UpdateContent();
    } else {
        co_await FirstBoot();
    }

    InitSDKsAfterWelcome();
    DebugLog::LogFormat("{0:0.0} s to Startup", float(loadingTimer.ElapsedMilliseconds()) / 1000);
    StartGame();
}

Routine ApplicationLoader::FirstBoot() {
    if (!StartupAnimation) {
        StartMusic();
        co_await Init();
        co_return;
    }
    StartupAnimation->StartAnimation();
    co_await Init();
    co_await Until([this] { return StartupAnimation->Ready(); });
    StartMusic();
}

Routine ApplicationLoader::Init() {
    co_await InitTilvoServices("production");
    StartupState& state = Global<StartupState>();
    state.settings = state.Start(UpdateExternalSettings());
    co_await UntilDoneOrLate(state.settings);
    UpdateProgressState(ProgressCategory::Settings, 1);

    Analytics::CustomEventReporter::Init();
    Analytics::CustomEventReporter::EventStart();
    MusicManager::Instance()->Init();
    Audio::SFXManager::Instance()->Init(*SFXSettings);

    if (LevelSystem::ExperienceService::LevelSystemEnabled())
        Achievements::AchievementsSystem::Instance()->Init();
    InitCache();
    co_await CopyBuiltinContent();
    co_await UpdateContent();
    Global<StartupState>().initialized = true;
}

Routine ApplicationLoader::InitChallengeSystem() {
    using Challenges::WeeklyChallengesSystem;
    const std::string& url = ApplicationSettingsProvider::Current().weeklyChallengeSettingsUrl;
    if (url.empty())
        return {};
    return FetchDocument(
        {.url = url,
         .mayBeLocal = true,
         .errorFormat = "WeeklyChallengesSystem config loader error: {0}",
         .read = [](const std::string& text) { return WeeklyChallengesSystem::Instance()->LoadConfig(text); },
         .completed = [] { WeeklyChallengesSystem::Instance()->Init(); }});
}

Routine ApplicationLoader::UpdateContent() {
    StartupState& state = Global<StartupState>();
    // An update that an earlier visit left running is not started twice.
    if (state.update.IsDone())
        state.update =
            state.Start(UpdateContentAfterSettings(state.settings, {this, &ApplicationLoader::UpdateProgressState}));
    co_await UntilDoneOrLate(state.update);
    if (!state.update.IsDone())
        DebugLog::LogWarning("The server is slow: the content goes on updating in the background");
}

Routine ApplicationLoader::UpdateContentAfterSettings(RoutineHandle settings, ProgressReport report) {
    // What the update does at its end depends on the server settings. Waiting costs a frame even if they are in.
    if (!settings.IsDone())
        co_await settings;
    co_await ApplicationSupport::UpdateContent(std::move(report));
}

Routine ApplicationLoader::UntilDoneOrLate(RoutineHandle work) const {
    // Tested at the end of the frame, after the work has had its turn, so that it costs no frame when it is done.
    while (!work.IsDone() && std::chrono::steady_clock::now() < serverDeadline)
        co_await EndOfFrame();
}

void ApplicationLoader::UpdateProgressState(ProgressCategory category, float totalValue) {
    if (progressBar)
        progressBar->UpdateProgress(int(category), totalValue);
    Progressed.Raise(category, totalValue);
}

} // namespace ApplicationSupport
