/*
 * Maps the user properties to named fields for reading and writing alike, with one function for
 * both directions. Dates take a detour through TransferTicks, which stores them as plain integers.
 */
#include "Core/Game/SerializableUserProperties.h"

#include "Platform/Storage/Archive.h"

namespace Game {

using namespace Platform;

namespace {

/// An absent date reads as the smallest one.
void TransferTicks(Archive& field, std::string_view key, DateTime& date) {
    // Reading starts from 0, so that a missing key leaves 0 and not the date that the object held
    // before.
    std::int64_t ticks = field.IsReading() ? 0 : date.Ticks();
    field(key, ticks);
    if (field.IsReading())
        date = DateTime(ticks, DateKind::Local);
}

} // namespace

void SerializableUserProperties::Fields(Archive& field) {
    field("doNotShowRateUsDialog", doNotShowRateUsDialog);
    field("totalImagesPlayed", totalImagesPlayed);
    field("termsOfUseAccepted", termsOfUseAccepted);
    field("ageConfirmed", ageConfirmed);
    field("adult", adult);
    field("adPersonalisationOffered", adPersonalisationOffered);
    field("adPersonalisationEnabled", adPersonalisationEnabled);
    field("analyticsTrackingEnabled", analyticsTrackingEnabled);
    field("playerLevel", playerLevel);
    field("playerExperience", playerExperience);
    field("achievementValues", achievementValues);
    field("dailyChallengeValues", dailyChallengeValues);
    TransferTicks(field, "storiesPageCompletedDate", storiesPageCompletedDate);
    // The member's default of the current time therefore lasts only until a stored text is read;
    // without this key it becomes the smallest date.
    TransferTicks(field, "lastDailyImageDate", lastDailyImageDate);
    field("lastDailyPageIndex", lastDailyPageIndex);
}

} // namespace Game
