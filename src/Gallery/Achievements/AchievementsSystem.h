#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Gallery/Achievements/Achievement.h"

#include <deque>
#include <memory>
#include <vector>

namespace Achievements {

/// Keeps the achievements and their stored counters, and turns their levels into toasts and experience. A level that is
/// reached before the menu has appeared waits for it.
class AchievementsSystem : public Utility::AbstractVeshSingleton<AchievementsSystem> {
public:
    using List = std::vector<std::unique_ptr<Achievement>>;

    AchievementsSystem();

    /// Once, at start-up. Without its definitions the system disables itself.
    void Init();
    [[nodiscard]] const List& Achievements() const { return achievements; }

    [[nodiscard]] bool HasLevelUp() const { return !achievementsLevelUp.empty(); }
    /// Takes the oldest of those that wait; null if none does.
    Achievement* TryGetLevelUp();

    /// Drops all progress.
    void Reset();

private:
    void OnStart() override;
    void OnDestroy() override;
    void CreateAchievements(const AchievementsList& definitions);
    void DropAchievements();
    void OnAchievementChangedHandler(Achievement& achievement);
    void WaitingFirstLoadMainMenu();
    void SceneLoaded(const std::string& sceneName);

    Progression::ProgressValues achievementValues;
    List achievements;
    std::deque<Achievement*> achievementsLevelUp;
    bool isMainMenuLoaded = false;
};

} // namespace Achievements
