#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Gallery/Challenges/Challenge.h"
#include "Gallery/Challenges/WeeklyChallengesInternalData.h"

#include <optional>
#include <vector>

namespace Challenges {

/// Gives the player two challenges in each period of the server's schedule, and the period's page for completing both.
/// Until LoadConfig() and then Init() are called, which start-up does not do, it has no period and raises nothing.
class WeeklyChallengesSystem : public Utility::AbstractVeshSingleton<WeeklyChallengesSystem> {
public:
    using Period = std::optional<WeeklyChallengeServer>;
    using List = std::vector<std::shared_ptr<Challenge>>;

    WeeklyChallengesSystem();

    /// Only keeps the schedule. Text that does not parse is logged, gives false and leaves an empty one.
    bool LoadConfig(std::string_view json);
    /// A later call works the periods out again, and keeps the counters.
    void Init();
    void CalculateNewChallenge();
    Platform::Routine WaitIniting();

    [[nodiscard]] const Period& ActiveChallengeData() const { return activeChallengeData; }
    [[nodiscard]] const Period& UpcomingChallengeData() const { return upcomingChallengeData; }
    /// The main one and the additional one, or none.
    [[nodiscard]] const List& WeeklyChallenges() const { return weeklyChallenges; }

    [[nodiscard]] bool IsAllChallengesCompleted() const;
    [[nodiscard]] bool IsPageCompleted(std::uint32_t pageId) const { return internalData.IsPageCompleted(pageId); }
    [[nodiscard]] bool IsActiveChallengeCompleted() const {
        return activeChallengeData && IsPageCompleted(activeChallengeData->ContentId);
    }
    [[nodiscard]] bool NeedShowBanner() const { return activeChallengeData && !IsActiveChallengeCompleted(); }
    [[nodiscard]] bool NeedShowCarouselBanner() const { return !activeChallengeData && upcomingChallengeData; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void CalculateNewChallengeAfterServerDataLoaded(std::vector<WeeklyChallengeServer> schedule);
    void ChoosePeriods(std::vector<WeeklyChallengeServer> schedule);
    void AdvanceWeek();
    List CreateWeeklyChallenges();
    void OffActiveChallenges(bool clear);

    void TickOneSecond();
    void OnWeeklyChallengeChangedHandler(Challenge& challenge, bool justFinished);
    void FinishIfAllCompleted();
    void GiveReward(std::uint32_t pageId);
    void WaitingFirstLoadMainMenu();
    void SceneLoaded(const std::string& sceneName);

    Progression::ProgressValues weeklyChallengeValues;
    WeeklyChallengesInternalData internalData{weeklyChallengeValues};
    ChallengesList assetChallengesList;
    std::optional<std::vector<WeeklyChallengeServer>> cacheServerData;
    Period activeChallengeData;
    Period upcomingChallengeData;
    List weeklyChallenges;
    List weeklyChallengesCompleted; ///< Waiting for the menu.
    float lastTick = 0;
    bool isMainMenuLoaded = false;
    bool isInited = false;
    bool isStarted = false;
};

} // namespace Challenges
