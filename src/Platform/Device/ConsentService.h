#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Global.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string_view ToString(ConsentStatus status);

/// Stands in for the ads SDK's consent service. It answers in a later frame, and remembers the player's choice. The
/// interface listens to FormRequested and draws the form.
class ConsentService : public Tracked {
public:
    using Error = std::optional<std::string>;
    using Completion = Callback<const Error&>;

    static ConsentService& Current() { return Global<ConsentService>(); }

    /// Works out the status. Nobody under the age of consent is asked.
    void Update(bool underAgeOfConsent, Completion completed);
    /// These complete when the form is dismissed.
    void LoadAndShowFormIfRequired(Completion completed);
    void ShowPrivacyOptionsForm(Completion completed);

    [[nodiscard]] bool CanRequestAds() const {
        return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
    }

    Event<> FormRequested;
    /// For the form.
    void SubmitForm(bool allowsPersonalisedAds);

    ConsentStatus status = ConsentStatus::Unknown;

    // A test may set how it answers.
    bool regionRequiresConsent = true;
    Error updateError;
    Error formError;

private:
    void ShowForm(const Completion& completed);

    std::vector<Completion> awaitingForm;
};

} // namespace Platform
