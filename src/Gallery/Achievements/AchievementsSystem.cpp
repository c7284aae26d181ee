/*
 * Loads the definitions and the stored counters, creates the achievements and answers their
 * changes. Each change is stored, and a new level is either announced at once or, before the main
 * menu has loaded, put in a queue that is emptied when the content check completes. The list owns
 * the achievements while the queue holds bare pointers into it, so the two must be cleared
 * together.
 */
#include "Gallery/Achievements/AchievementsSystem.h"

#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Gallery/Achievements/AchievementKinds.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace Achievements {

using namespace Platform;
using Game::GameFeature;
using Game::GameManager;
using Utility::Logs::DebugLog;

namespace {

std::optional<AchievementsList> LoadDefinitions() {
    const auto text = Resources::LoadText("Achievements/AchievementsList");
    return text ? std::optional(FromJson<AchievementsList>(*text)) : std::nullopt;
}

void SendLevelUp(Achievement& achievement) {
    // Listeners hear of the level while its flag is still set. The reward is that of the level now
    // held, so a jump over two thresholds in one change grants one reward, not two.
    GameManager::Events().AchievementLevelUp.Raise(achievement);
    LevelSystem::ExperienceService::GainExperience(achievement.Experience());
    achievement.LevelUpProcessed();
}

} // namespace

AchievementsSystem::AchievementsSystem()
    : achievementValues([](const std::string& json) { GameFeature::UserProperties().SetAchievementValues(json); }) {}

void AchievementsSystem::Init() {
    DebugLog::Log("AchievementsSystem init");
    const std::optional<AchievementsList> definitions = LoadDefinitions();
    if (!definitions) {
        DebugLog::Log("AchievementsSystem: resource is null - stop");
        return SetEnabled(false);
    }
    // Loading comes before creation because each achievement reads its counter in its constructor.
    if (!achievementValues.Load(GameFeature::UserProperties().AchievementValues()))
        DebugLog::LogWarning("AchievementsSystem: stored internal values is bad. Drop it.");
    CreateAchievements(*definitions);
    Scene::Loaded().Add(this, &AchievementsSystem::SceneLoaded);
    GameManager::Events().ContentCheckCompleted.Add(this, &AchievementsSystem::WaitingFirstLoadMainMenu);
}

void AchievementsSystem::CreateAchievements(const AchievementsList& definitions) {
    for (const AchievementAsset& asset : definitions.achievements) {
        if (auto achievement = CreateAchievement(asset, achievementValues)) {
            DebugLog::LogFormat("Startup {0}", *achievement);
            // Added after construction, so a counter that a constructor moves is not reported
            // here; OnStart stores it.
            achievement->OnValueChanged.Add(this, &AchievementsSystem::OnAchievementChangedHandler);
            achievements.push_back(std::move(achievement));
        }
    }
}

void AchievementsSystem::DropAchievements() {
    // The queue goes first, as its pointers would dangle once the achievements are destroyed at
    // the end of the loop below.
    achievementsLevelUp.clear();
    for (const auto& achievement : std::exchange(achievements, {}))
        achievement->Dispose();
}

void AchievementsSystem::OnStart() {
    DebugLog::Log("AchievementsSystem start");
    for (const auto& achievement : achievements)
        achievement->CheckAfterStart();
    // Today's date must be kept even if no counter has moved, or a streak that began again would never grow.
    if (!achievements.empty())
        achievementValues.Store();
}

void AchievementsSystem::OnDestroy() {
    AbstractVeshSingleton::OnDestroy();
    DropAchievements();
}

void AchievementsSystem::OnAchievementChangedHandler(Achievement& achievement) {
    DebugLog::LogFormat("OnAchievementChangedHandler: {0}", achievement);
    if (achievement.IsLevelUp() && isMainMenuLoaded) {
        DebugLog::LogFormat("SEND LEVEL UP: {0}", achievement);
        // Announced before the store below, so what is saved already includes anything listeners
        // changed in the values.
        SendLevelUp(achievement);
    } else if (achievement.IsLevelUp() && std::ranges::count(achievementsLevelUp, &achievement) == 0) {
        achievementsLevelUp.push_back(&achievement);
    }
    achievementValues.Store();
}

void AchievementsSystem::WaitingFirstLoadMainMenu() {
    // Removing itself makes this a one-time step, even if the content check completes again.
    GameManager::Events().ContentCheckCompleted.Remove(this, &AchievementsSystem::WaitingFirstLoadMainMenu);
    DebugLog::LogFormat("WaitingFirstLoadMainMenu deffer: {0}", achievementsLevelUp.size());
    // Set before the recount at the end, so that levels found there are announced at once and not
    // left in a queue that nobody empties any more.
    isMainMenuLoaded = true;
    while (Achievement* achievement = TryGetLevelUp()) {
        DebugLog::Log("OnAchievementLevelUp Deffered: " + ShortTypeName(typeid(*achievement)));
        SendLevelUp(*achievement);
    }
    for (const auto& achievement : achievements)
        achievement->CheckAfterMenuLoaded();
}

void AchievementsSystem::SceneLoaded(const std::string& sceneName) {
    for (const auto& achievement : achievements)
        achievement->NewSceneLoaded(sceneName);
}

Achievement* AchievementsSystem::TryGetLevelUp() {
    if (!HasLevelUp())
        return nullptr;
    Achievement* oldest = achievementsLevelUp.front();
    achievementsLevelUp.pop_front();
    return oldest;
}

void AchievementsSystem::Reset() {
    if (!Enabled())
        return;
    DropAchievements();
    // The values must be empty before the achievements are created again, or they would start from
    // the old counters.
    achievementValues.Clear();
    achievementValues.Store();
    CreateAchievements(LoadDefinitions().value_or(AchievementsList()));
}

} // namespace Achievements
