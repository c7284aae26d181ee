/*
 * Works out whether consent is needed, and holds the callers' completions while the form is up.
 * Requests are deferred, and SubmitForm() then stores the choice and completes all who wait.
 */
#include "Platform/Device/ConsentService.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Storage/SettingsStore.h"

namespace Platform {

namespace {

constexpr std::string_view CONSENT_CHOICE_KEY = "personalisedAdsConsent";

} // namespace

std::string_view ToString(ConsentStatus status) {
    // Indexed by the enum's value, so the order must match ConsentStatus.
    constexpr std::string_view NAMES[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return NAMES[int(status)];
}

void ConsentService::Update(bool underAgeOfConsent, Completion completed) {
    const auto answer = [this, underAgeOfConsent, completed = std::move(completed)] {
        // An error leaves the status as it was.
        if (updateError)
            return completed(updateError);
        // Age and region come before the stored choice, so they win over one made earlier.
        if (underAgeOfConsent || !regionRequiresConsent)
            status = ConsentStatus::NotRequired;
        else if (SettingsStore::Current().HasKey(CONSENT_CHOICE_KEY))
            status = ConsentStatus::Obtained;
        else
            status = ConsentStatus::Required;
        completed(std::nullopt);
    };
    Defer({this, answer});
}

void ConsentService::LoadAndShowFormIfRequired(Completion completed) {
    const auto answer = [this, completed = std::move(completed)] {
        if (status == ConsentStatus::Required)
            ShowForm(completed);
        else
            completed(std::nullopt);
    };
    Defer({this, answer});
}

void ConsentService::ShowPrivacyOptionsForm(Completion completed) {
    Defer({this, [this, completed = std::move(completed)] { ShowForm(completed); }});
}

void ConsentService::ShowForm(const Completion& completed) {
    // With no listener nobody could submit the form, so the caller gets an error instead of
    // waiting for ever.
    if (formError || FormRequested.Empty())
        return completed(formError.value_or("There is no consent form to show."));
    awaitingForm.push_back(completed);
    FormRequested.Raise();
}

void ConsentService::SubmitForm(bool allowsPersonalisedAds) {
    // A refusal is stored too, and counts as Obtained, since Update() only checks that the key
    // exists.
    SettingsStore::Current().SetInt(CONSENT_CHOICE_KEY, allowsPersonalisedAds);
    status = ConsentStatus::Obtained;
    // The list is emptied first, so a completion may ask for the form again without disturbing
    // this loop.
    for (const Completion& completed : std::exchange(awaitingForm, {}))
        completed(std::nullopt);
}

} // namespace Platform
