// How the system starts, and which periods and challenges it chooses.

#include "Gallery/Challenges/WeeklyChallengesSystem.h"

#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Random/RandomUtility.h"
#include "Gallery/Challenges/ChallengeKinds.h"
#include "Gallery/Challenges/ChallengePopups.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Runtime/Random.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace Challenges {

using namespace Platform;
using Game::GameFeature;
using Utility::Logs::DebugLog;

namespace {

int DrawSeed() {
    // Scales by 2 to the 31st: a value of 0.5 gives 1073741824.
    return TruncateToInt(Platform::Random::Value() * 2147483648.0f);
}

std::vector<ChallengeAsset> Available(std::vector<ChallengeAsset> assets) {
    std::erase_if(assets, [](const ChallengeAsset& asset) { return !AvailableChallenge(asset.type); });
    return assets;
}

} // namespace

WeeklyChallengesSystem::WeeklyChallengesSystem()
    : weeklyChallengeValues(
          [](const std::string& json) { GameFeature::UserProperties().SetWeeklyChallengeValues(json); }) {}

bool WeeklyChallengesSystem::LoadConfig(std::string_view json) try {
    cacheServerData = FromJson<std::vector<WeeklyChallengeServer>>(json);
    return true;
} catch (const DataError& error) {
    DebugLog::LogWarningFormat("WeeklyChallengesSystem: parse config failed: {0}", error.what());
    // An empty schedule differs from none: with it CalculateNewChallenge() still runs through and
    // sets isInited, while without one it stops short.
    cacheServerData.emplace();
    return false;
}

void WeeklyChallengesSystem::Init() {
    // Definitions, stored counters and subscriptions are set up once; afterwards only the periods
    // and challenges are worked out again.
    if (isInited)
        return CalculateNewChallenge();

    DebugLog::Log("WeeklyChallengesSystem init");
    if (!weeklyChallengeValues.Load(GameFeature::UserProperties().WeeklyChallengeValues()))
        DebugLog::LogWarning("WeekyChallengesSystem: stored internal values is bad. Drop it.");
    if (internalData.RandomSeed() == 0)
        internalData.SetRandomSeed(DrawSeed());
    const auto definitions = Resources::LoadText("Challenges/WeeklyChallengesList");
    if (!definitions) {
        DebugLog::Log("WeeklyChallengesSystem: resource is null - stop");
        // isInited stays false here, so a routine in WaitIniting() goes on waiting.
        return SetEnabled(false);
    }
    assetChallengesList = FromJson<ChallengesList>(*definitions);

    // Without a schedule the system stays uninitialised, and so may come here again.
    using UI::WeeklyChallengeUICongratulationController;
    // The controller's presence on the node marks that the handlers are attached, so a repeated
    // Init() does not attach them twice.
    if (!Owner().Get<WeeklyChallengeUICongratulationController>()) {
        Owner().Add<WeeklyChallengeUICongratulationController>();
        Scene::Loaded().Add(this, &WeeklyChallengesSystem::SceneLoaded);
        Game::GameManager::Events().ContentCheckCompleted.Add(this, &WeeklyChallengesSystem::WaitingFirstLoadMainMenu);
    }
    CalculateNewChallenge();
}

Routine WeeklyChallengesSystem::WaitIniting() {
    co_await Until([this] { return isInited; });
}

void WeeklyChallengesSystem::CalculateNewChallenge() {
    // The counters stay, as the new challenges may be the same ones and go on from them.
    if (!weeklyChallenges.empty())
        OffActiveChallenges(false);
    activeChallengeData = upcomingChallengeData = std::nullopt;
    if (cacheServerData)
        CalculateNewChallengeAfterServerDataLoaded(*cacheServerData);
}

// Takes the schedule by value because ChoosePeriods() erases and sorts in it, while the cached one
// must stay whole for later calls. The order matters: the week can advance only once the active
// period is known, and the challenges are drawn from the week and the seed.
void WeeklyChallengesSystem::CalculateNewChallengeAfterServerDataLoaded(std::vector<WeeklyChallengeServer> schedule) {
    ChoosePeriods(std::move(schedule));
    AdvanceWeek();
    DebugLog::LogFormat("WeeklyChallengesSystem: seed:{0}", internalData.RandomSeed());
    // A period whose page has been received gets no challenges, though it still counts as active.
    if (NeedShowBanner())
        weeklyChallenges = CreateWeeklyChallenges();
    weeklyChallengeValues.Store();

    isInited = true;
    lastTick = 0;
    for (const auto& challenge : weeklyChallenges) {
        // Attached before the check, so that a change raised during it is heard.
        challenge->OnValueChanged.Add(this, &WeeklyChallengesSystem::OnWeeklyChallengeChangedHandler);
        if (isStarted)
            challenge->CheckAfterStart();
    }
}

// Finished periods are dropped and the earliest start comes first, with ties in the schedule's
// order. Of one period running and one still to come, the first becomes active and the second
// upcoming; if none has started, only the upcoming one is set.
void WeeklyChallengesSystem::ChoosePeriods(std::vector<WeeklyChallengeServer> schedule) {
    std::erase_if(schedule, [](const WeeklyChallengeServer& period) { return period.IsOver(); });
    std::ranges::stable_sort(schedule, {}, &WeeklyChallengeServer::StartChallengeTime);
    if (schedule.empty())
        return DebugLog::LogWarning("WeeklyChallenge nothing");

    if (!schedule[0].HasStarted()) {
        upcomingChallengeData = schedule[0];
    } else {
        activeChallengeData = schedule[0];
        DebugLog::LogFormat("Actual: {0} to stop: {1}", schedule[0].Id, schedule[0].TimeToFinish());
        if (schedule.size() > 1 && !schedule[1].HasStarted())
            upcomingChallengeData = schedule[1];
    }
    if (upcomingChallengeData)
        DebugLog::LogFormat("Upcoming: {0} to start: {1}", upcomingChallengeData->Id,
                            upcomingChallengeData->TimeToStart());
}

// Moves on one week when the active period's Id differs from the last one seen; the same Id after
// a restart does not count again. With three main challenges and week 2 stored, a new period makes
// 3, which is past the end, so the week returns to 0 and a new seed orders the next cycle.
void WeeklyChallengesSystem::AdvanceWeek() {
    std::int64_t week = internalData.Week();
    if (activeChallengeData && activeChallengeData->Id != internalData.LastWeeklyId()) {
        // The last period may have ended while the game was closed, and left its counters.
        weeklyChallengeValues.KeepStartingWith(WeeklyChallengesInternalData::KEY_PREFIX);
        internalData.SetLastWeeklyId(activeChallengeData->Id);
        ++week;
    }
    if (week >= std::ssize(assetChallengesList.mainChallenges)) {
        week = 0;
        internalData.SetRandomSeed(DrawSeed());
        DebugLog::Log("WeeklyChallengesSystem: new week cycle");
    }
    internalData.SetWeek(int(week));
}

WeeklyChallengesSystem::List WeeklyChallengesSystem::CreateWeeklyChallenges() {
    std::vector<ChallengeAsset> main = Available(assetChallengesList.mainChallenges);
    const std::vector<ChallengeAsset> addition = Available(assetChallengesList.additionChallenges);
    const int week = internalData.Week();
    // AdvanceWeek() counts against the full list, but the filter may have shortened this one: with
    // four listed and three available, week 3 has no entry and no challenges are made.
    if (week < 0 || week >= std::ssize(main) || addition.empty()) {
        DebugLog::LogErrorFormat("WeeklyChallengesSystem: the lists have no challenges for week {0}", week);
        return {};
    }

    // Every week of a cycle shuffles alike and goes one step further, so no main challenge comes twice in it.
    Utility::Random::RandomSource monthlyRandom(internalData.RandomSeed());
    Utility::Random::RandomUtility::ShuffleList(main, monthlyRandom);
    for (int i = 0; i < week; ++i)
        monthlyRandom.Next();
    // Recalculating within a week gives the same pair for the same lists and seed, so the stored
    // counters still fit. The additional challenge is a fresh draw each week and may repeat.
    return {CreateChallengeFromAsset(main[week], weeklyChallengeValues),
            CreateChallengeFromAsset(addition[monthlyRandom.Next(int(addition.size()))], weeklyChallengeValues)};
}

void WeeklyChallengesSystem::OffActiveChallenges(bool clear) {
    DebugLog::Log("Challenges data erase");
    for (const auto& challenge : std::exchange(weeklyChallenges, {})) {
        if (clear)
            challenge->ClearValue();
        challenge->Dispose();
    }
}

} // namespace Challenges
