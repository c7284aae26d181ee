/*
 * Ties the challenge definitions and the server's periods to the field names of their data, and
 * turns a period's Unix times into spans counted from now.
 */
#include "Gallery/Challenges/ChallengeAsset.h"

#include "Foundation/Utility/Time.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Storage/Archive.h"

namespace Challenges {

using namespace Platform;

namespace {

TimeSpan TimeUntil(std::int64_t unixSeconds) {
    constexpr double LONGEST = 1e11; // The server may send any number, and a span ends at about 9e11 seconds.
    // Both times become doubles before the subtraction, since a difference of extreme 64-bit
    // integers could overflow. If now is 1000, a start at 1600 gives 600 seconds and one at 400
    // gives -600.
    return TimeSpan::FromSeconds(Clamp(double(unixSeconds) - double(Utility::Time::UnixTimeNow()), -LONGEST, LONGEST));
}

} // namespace

std::shared_ptr<Sprite> ChallengeAsset::Icon() const {
    return Resources::LoadSprite(icon);
}

void ChallengeAsset::Fields(Archive& field) {
    // The quoted names are the keys in the data: a member can be renamed freely, but its key has
    // to stay.
    field("type", type);
    field("icon", icon);
    field("name", name);
    field("description", description);
    field("challengeValue", challengeValue);
}

void ChallengesList::Fields(Archive& field) {
    field("mainChallenges", mainChallenges);
    field("additionChallenges", additionChallenges);
}

TimeSpan WeeklyChallengeServer::TimeToStart() const {
    return TimeUntil(StartChallengeTime);
}

TimeSpan WeeklyChallengeServer::TimeToFinish() const {
    return TimeUntil(FinishChallengeTime);
}

void WeeklyChallengeServer::Fields(Archive& field) {
    field("Id", Id);
    field("StartChallengeTime", StartChallengeTime);
    field("FinishChallengeTime", FinishChallengeTime);
    field("ContentId", ContentId);
}

} // namespace Challenges
