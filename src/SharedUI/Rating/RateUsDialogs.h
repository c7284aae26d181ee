#pragma once

#include "Platform/Scene/Component.h"
#include "SharedUI/UIEvents.h"

namespace Platform {
class Button;
}

namespace UI {

/// A dialog that asks for a rating.
class AbstractRateUsBehaviour : public Platform::Component {
public:
    /// Stored with the user properties.
    static bool DoNotShowAgain();
    static void SetDoNotShowAgain(bool value);

    Platform::Handle<Platform::Button> CloseButton;
    Platform::Handle<Platform::Button> OKButton;
    UIEventGeneric RateUsAccepted;
    UIEventGeneric RateUsRejected;

protected:
    void OnCreate() override;
    virtual void PerformRateUs() = 0;
    virtual void OnOKPressed() { PerformRateUs(); }
    virtual void OnClose() { RateUsRejected.Raise(); }
};

/// Rates through the store's in-app review. Once that has been shown, or the dialog closed, it never comes again.
class RateUsNativeBehaviour : public AbstractRateUsBehaviour {
public:
    Platform::Handle<Platform::Button> CancelButton;

private:
    void OnCreate() override;
    void PerformRateUs() override;
    void OnClose() override;
    void OnReviewLaunched();

    Platform::RoutineHandle reviewFlow;
};

/// Rates on the game's page in the store. It comes again until the player has gone there, or ticked its box.
class RateUsBehaviour : public AbstractRateUsBehaviour {
public:
    Platform::Handle<Platform::Button> DoNotShowCheck;
    Platform::Handle<Platform::Node> CheckBoxMark;

    /// Ticks or clears the box, and stores that.
    void ChangeState(bool state);

private:
    void OnCreate() override;
    void PerformRateUs() override;
    void OnOKPressed() override;
    void OnSelectPressed() { ChangeState(!DoNotShowAgain()); }
};

} // namespace UI
