#pragma once

#include "Platform/Scene/Template.h"
#include "SharedUI/Popups/GenericDialogs.h"

namespace UI {

/// Puts up the consent service's form whenever that asks for it, and hands back the answer.
class ConsentForm : public Platform::Component {
public:
    Platform::Template<DialogGenericYesNo> FormTemplate;

private:
    void OnCreate() override;
    void Show();
    void Submit(bool allowsPersonalisedAds);

    Platform::Handle<DialogGenericYesNo> form;
};

} // namespace UI
