#pragma once

#include "Platform/Runtime/DateTime.h"

#include <string>

namespace Platform {
class Archive;
}

namespace Game {

/// The stored form of IUserProperties. Dates are kept as the ticks of their own clock reading, whatever the time zone.
struct SerializableUserProperties {
    void Fields(Platform::Archive& field);

    bool doNotShowRateUsDialog = false;
    int totalImagesPlayed = 0;
    bool termsOfUseAccepted = false;
    bool ageConfirmed = false;
    bool adult = false;
    bool adPersonalisationOffered = false;
    bool adPersonalisationEnabled = false;
    bool analyticsTrackingEnabled = false;
    int playerLevel = 0;
    int playerExperience = 0;
    std::string achievementValues;
    std::string dailyChallengeValues;
    Platform::DateTime storiesPageCompletedDate;
    Platform::DateTime lastDailyImageDate = Platform::DateTime::Now();
    int lastDailyPageIndex = 0;
};

} // namespace Game
