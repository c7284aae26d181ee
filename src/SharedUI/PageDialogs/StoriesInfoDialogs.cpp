/*
 * Raises the close event of the story dialogs and runs the countdown of the waiting one.
 */
#include "SharedUI/PageDialogs/StoriesInfoDialogs.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI {

using namespace Platform;

void StoriesInfoDialogBehaviour::OnCreate() {
    closeDialogButton->Clicked.Add(this, [this] { OnCloseDialog.Raise(); });
}

void StoriesInfoWaitDayDialogBehaviour::Init(TimeSpan time) {
    timeLeft = time;
    UpdateLabel();
}

void StoriesInfoWaitDayDialogBehaviour::OnUpdate() {
    // Unscaled time keeps the countdown true when game time is slowed or paused.
    timeLeft = timeLeft - TimeSpan(std::int64_t(FrameTime::UnscaledDelta() * TimeSpan::TICKS_PER_SECOND));
    timeToUpdate -= FrameTime::UnscaledDelta();
    if (timeToUpdate <= 0) {
        // Added, not assigned, so that the overshoot carries over: from -0.02 the next wait is
        // 0.98.
        timeToUpdate += TIME_TO_UPDATE;
        UpdateLabel();
    }
}

void StoriesInfoWaitDayDialogBehaviour::UpdateLabel() {
    // Past the end the label stays at 00:00 instead of going negative. Seconds are dropped, so 59
    // seconds left also reads 00:00.
    const TimeSpan shown = std::max(timeLeft, TimeSpan());
    timerLabel->SetText(Format("{0:00}:{1:00}", shown.Hours(), shown.Minutes()));
}

} // namespace UI
