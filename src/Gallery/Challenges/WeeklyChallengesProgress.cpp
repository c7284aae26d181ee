// How a period runs its course: the clock, the completions and the reward.

#include "Gallery/Challenges/WeeklyChallengesSystem.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/FrameTime.h"

#include <algorithm>

namespace Challenges {

using Game::GameManager;
using Utility::Logs::DebugLog;

namespace {

void RaiseFinished(bool allCompleted, const WeeklyChallengeServer& period) {
    DebugLog::LogFormat("OnWeeklyChallengesFinished: {0}", period.Id);
    GameManager::Events().WeeklyChallengesFinished.Raise(allCompleted, period.ContentId);
}

} // namespace

void WeeklyChallengesSystem::OnStart() {
    DebugLog::Log("WeeklyChallengeSystem start");
    lastTick = 0;
    isStarted = true;
    // Challenges made before the start are checked here; those made later are checked as they are
    // created, which isStarted allows.
    for (const auto& challenge : weeklyChallenges)
        challenge->CheckAfterStart();
}

void WeeklyChallengesSystem::OnUpdate() {
    lastTick += Platform::FrameTime::UnscaledDelta();
    if (lastTick < 1)
        return;
    // Taking off one second instead of resetting keeps the rest: 1.25 leaves 0.25. After a frame
    // of 3.5 seconds the following frames tick one by one until less than a second is left.
    lastTick -= 1;
    if (isInited)
        TickOneSecond();
}

void WeeklyChallengesSystem::OnDestroy() {
    AbstractVeshSingleton::OnDestroy();
    for (const auto& challenge : weeklyChallenges)
        challenge->Dispose();
}

void WeeklyChallengesSystem::SceneLoaded(const std::string& sceneName) {
    for (const auto& challenge : weeklyChallenges)
        challenge->NewSceneLoaded(sceneName);
}

bool WeeklyChallengesSystem::IsAllChallengesCompleted() const {
    // An empty list has to count as incomplete: all_of is true for it, and FinishIfAllCompleted()
    // would then reward a period without challenges.
    return !weeklyChallenges.empty() && std::ranges::all_of(weeklyChallenges, &Challenge::IsFinished);
}

void WeeklyChallengesSystem::TickOneSecond() {
    // A copy, because CalculateNewChallenge() below replaces activeChallengeData and the event
    // still needs the old period.
    const Period ended = activeChallengeData && activeChallengeData->IsOver() ? activeChallengeData : std::nullopt;
    const bool allCompleted = ended && IsAllChallengesCompleted() && !IsActiveChallengeCompleted();
    if (allCompleted)
        GiveReward(ended->ContentId);
    const bool started = upcomingChallengeData && upcomingChallengeData->HasStarted();
    if (started)
        DebugLog::LogFormat("WeeklyChallenges time to Start: {0}", upcomingChallengeData->Id);
    if (!ended && !started)
        return;

    // A period that begins while another is still running leaves that one its counters.
    OffActiveChallenges(ended.has_value());
    CalculateNewChallenge();
    // Raised after the new choice, so that listeners find the next period in place.
    if (ended)
        RaiseFinished(allCompleted, *ended);
    if (activeChallengeData) {
        DebugLog::LogFormat("OnWeeklyChallengesStarted: {0}", activeChallengeData->Id);
        GameManager::Events().WeeklyChallengesStarted.Raise();
    } else if (started) {
        // The period that was due is already over at this tick, so none was chosen; listeners get
        // an unfinished result with page 0.
        GameManager::Events().WeeklyChallengesFinished.Raise(false, 0);
    }
}

void WeeklyChallengesSystem::OnWeeklyChallengeChangedHandler(Challenge& challenge, bool justFinished) {
    DebugLog::LogFormat("OnWeekyChallengeChangedHandler: {0}", challenge);
    if (justFinished && isMainMenuLoaded) {
        DebugLog::LogFormat("SEND COMPLETED: {0}", challenge);
        GameManager::Events().WeeklyChallengeComplete.Raise(challenge);
    } else if (justFinished) {
        // The shared pointer keeps the challenge alive until the menu is there, even after
        // OffActiveChallenges() has dropped the list.
        weeklyChallengesCompleted.push_back(challenge.shared_from_this());
    }
    FinishIfAllCompleted();
    weeklyChallengeValues.Store();
}

void WeeklyChallengesSystem::WaitingFirstLoadMainMenu() {
    GameManager::Events().ContentCheckCompleted.Remove(this, &WeeklyChallengesSystem::WaitingFirstLoadMainMenu);
    DebugLog::LogFormat("WaitingFirstLoadMainMenu deffer: {0}", weeklyChallengesCompleted.size());
    isMainMenuLoaded = true;
    // The queue is emptied before the walk, so nothing a listener does can change the list being
    // walked.
    for (const auto& waiting : std::exchange(weeklyChallengesCompleted, {})) {
        Challenge& challenge = *waiting;
        DebugLog::Log("OnWeeklyChallengeCompleted Deffered: " + Platform::ShortTypeName(typeid(challenge)));
        GameManager::Events().WeeklyChallengeComplete.Raise(challenge);
    }
    FinishIfAllCompleted();
}

// Runs after each change of a challenge and at the first menu load, yet rewards once:
// OffActiveChallenges() empties the list, and the first test fails from then on. The period can be
// dereferenced because challenges exist only while one is active.
void WeeklyChallengesSystem::FinishIfAllCompleted() {
    if (!IsAllChallengesCompleted())
        return;
    GiveReward(activeChallengeData->ContentId);
    RaiseFinished(true, *activeChallengeData);
    OffActiveChallenges(true);
    weeklyChallengeValues.Store();
}

void WeeklyChallengesSystem::GiveReward(std::uint32_t pageId) {
    using Content::Library;
    // Marked even if the library lacks the page, since this mark is what stops the banner and new
    // challenges for the period. The Store() that follows in the callers writes it out.
    internalData.SetPageCompleted(pageId);
    DebugLog::LogFormat("WeeklyChallengesInternalData completed page: {0}", pageId);
    if (!Library::Pages().Get(pageId))
        return;
    for (const auto& book : {Library::Books().BookAll(), Library::Books().Challenges()})
        if (book)
            book->AddPage(pageId);
    Library::Save(Content::Shelf::Books);
}

} // namespace Challenges
