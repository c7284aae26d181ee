/*
 * Gives typed access to one state object and stores it after each change. Getters read straight
 * from memory, while setters pass through Change(), which assigns and then calls the derived
 * class's Save(). Code that sets several values therefore saves several times: a new day in
 * DailyImagesManager writes the date and the index, which makes two saves.
 */
#pragma once

#include "Core/Game/SerializableUserProperties.h"

namespace Game {

/// The player's consents, counters and dates. Every write saves them all, even if the value has not changed.
class IUserProperties {
public:
    virtual ~IUserProperties() = default;

    [[nodiscard]] bool TermsOfUseAccepted() const { return state.termsOfUseAccepted; }
    void SetTermsOfUseAccepted(bool value) { Change(state.termsOfUseAccepted, value); }
    [[nodiscard]] bool AgeConfirmed() const { return state.ageConfirmed; }
    void SetAgeConfirmed(bool value) { Change(state.ageConfirmed, value); }
    [[nodiscard]] bool AdultUser() const { return state.adult; }
    void SetAdultUser(bool value) { Change(state.adult, value); }
    // Kept apart from the choice itself, so that "not yet offered" differs from "offered and
    // declined".
    [[nodiscard]] bool AdPersonalisationOffered() const { return state.adPersonalisationOffered; }
    void SetAdPersonalisationOffered(bool value) { Change(state.adPersonalisationOffered, value); }
    [[nodiscard]] bool AdPersonalisationEnabled() const { return state.adPersonalisationEnabled; }
    void SetAdPersonalisationEnabled(bool value) { Change(state.adPersonalisationEnabled, value); }
    [[nodiscard]] bool AnalyticsTrackingEnabled() const { return state.analyticsTrackingEnabled; }
    void SetAnalyticsTrackingEnabled(bool value) { Change(state.analyticsTrackingEnabled, value); }
    [[nodiscard]] bool DoNotShowRateUsDialog() const { return state.doNotShowRateUsDialog; }
    void SetDoNotShowRateUsDialog(bool value) { Change(state.doNotShowRateUsDialog, value); }

    [[nodiscard]] int TotalImagesPlayed() const { return state.totalImagesPlayed; }
    void SetTotalImagesPlayed(int value) { Change(state.totalImagesPlayed, value); }
    [[nodiscard]] int PlayerLevel() const { return state.playerLevel; }
    void SetPlayerLevel(int value) { Change(state.playerLevel, value); }
    [[nodiscard]] int PlayerExperience() const { return state.playerExperience; }
    void SetPlayerExperience(int value) { Change(state.playerExperience, value); }

    // JSON maps, or empty.
    [[nodiscard]] const std::string& AchievementValues() const { return state.achievementValues; }
    void SetAchievementValues(const std::string& value) { Change(state.achievementValues, value); }
    // The accessor says weekly and the field says daily, but both are the same stored value;
    // search for both names before changing either.
    [[nodiscard]] const std::string& WeeklyChallengeValues() const { return state.dailyChallengeValues; }
    void SetWeeklyChallengeValues(const std::string& value) { Change(state.dailyChallengeValues, value); }

    // In local time.
    [[nodiscard]] Platform::DateTime StoriesPageCompletedDateTime() const { return state.storiesPageCompletedDate; }
    void SetStoriesPageCompletedDateTime(Platform::DateTime value) { Change(state.storiesPageCompletedDate, value); }
    [[nodiscard]] Platform::DateTime LastDailyImageDateTime() const { return state.lastDailyImageDate; }
    void SetLastDailyImageDateTime(Platform::DateTime value) { Change(state.lastDailyImageDate, value); }

    // Not checked against any list here. DailyImagesManager tests the range before it uses the
    // index, since the list can shrink.
    [[nodiscard]] int LastDailyPageIndex() const { return state.lastDailyPageIndex; }
    void SetLastDailyPageIndex(int value) { Change(state.lastDailyPageIndex, value); }

protected:
    // Must store the whole state, as it isn't told which field has changed.
    virtual void Save() = 0;

    // Open to derived classes, which can fill it directly without setting off a save.
    SerializableUserProperties state;

private:
    // T is deduced from both arguments, so the value must have exactly the field's type; an int
    // for a bool field won't compile.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        // Comes after the assignment, or the previous value would be stored.
        Save();
    }
};

} // namespace Game
