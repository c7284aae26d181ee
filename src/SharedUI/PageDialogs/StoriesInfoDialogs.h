#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Scene/Component.h"

namespace Platform {
class Button;
class Text;
} // namespace Platform

namespace UI {

/// Says why an episode of a story does not open.
class StoriesInfoDialogBehaviour : public Platform::Component {
public:
    Platform::Handle<Platform::Button> closeDialogButton;
    Platform::Event<> OnCloseDialog;

private:
    void OnCreate() override;
};

/// The episode before it is not finished.
class StoriesInfoClosePageDialogBehaviour : public StoriesInfoDialogBehaviour {};

/// Its series is over.
class StoriesInfoExpirationDialogBehaviour : public StoriesInfoDialogBehaviour {};

/// It opens tomorrow. Counts down the hours and minutes while it is shown.
class StoriesInfoWaitDayDialogBehaviour : public StoriesInfoDialogBehaviour {
public:
    Platform::Handle<Platform::Text> timerLabel;

    void Init(Platform::TimeSpan time);

private:
    static constexpr float TIME_TO_UPDATE = 1;

    void OnUpdate() override;
    void UpdateLabel();

    Platform::TimeSpan timeLeft;
    float timeToUpdate = 0;
};

} // namespace UI
