/*
 * Fills the welcome dialog from the application settings when it is created, and passes a press on
 * the accept button on as TermsAccepted; storing the answer is left to the subscriber.
 */
#include "SharedUI/Welcome/WelcomeDialogBehaviour.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Gate/LinkButton.h"

namespace UI {

void WelcomeDialogBehaviour::OnCreate() {
    const auto& settings = ApplicationSupport::ApplicationSettingsProvider::Current();
    // An empty termsOfUseLink drops the terms from the sentence.
    WelcomeDialogText->SetText(settings.termsOfUseLink.empty()
                                   ? "To continue coloring please accept our Privacy Policy"
                                   : "To continue coloring please accept our Privacy Policy and Terms of Use");
    BindLink(*PrivacyPolicyLink, settings.privacyPolicyLink);
    BindOptionalLink(*TermsOfUseLink, settings.termsOfUseLink);
    AcceptButton->Clicked.Add(this, [this] { TermsAccepted.Raise(); });
}

} // namespace UI
