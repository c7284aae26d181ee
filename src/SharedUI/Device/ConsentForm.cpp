/*
 * Subscribes to the consent service at creation, builds the form at the first request and reuses
 * that instance for later ones. Its answer handler is added only when it is built, so an answer is
 * submitted once.
 */
#include "SharedUI/Device/ConsentForm.h"

#include "Platform/Device/ConsentService.h"

namespace UI {

using namespace Platform;

void ConsentForm::OnCreate() {
    ConsentService::Current().FormRequested.Add(this, &ConsentForm::Show);
}

void ConsentForm::Show() {
    if (!form) {
        form = Instantiate(FormTemplate, Owner());
        form->ValueReceived.Add(this, &ConsentForm::Submit);
    }
    form->Owner().SetActive(true);
}

void ConsentForm::Submit(bool allowsPersonalisedAds) {
    form->Owner().SetActive(false);
    ConsentService::Current().SubmitForm(allowsPersonalisedAds);
}

} // namespace UI
