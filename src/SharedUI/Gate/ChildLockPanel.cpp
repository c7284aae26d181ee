/*
 * Stores an action, asks for a random digit by its word and runs the action when the matching
 * button is pressed. A wrong digit leaves the same task standing, and closing the panel only hides
 * it.
 */
#include "SharedUI/Gate/ChildLockPanel.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

using Utility::Logs::DebugLog;

void ChildLockPanel::OnCreate() {
    CloseButton->Clicked.Add(this, &ChildLockPanel::Hide);
    // Each handler keeps its own digit, so the buttons must be in the order of the words: "three"
    // is opened by Buttons[3].
    for (int digit = 0; const auto& button : Buttons)
        button->Clicked.Add(this, [this, digit = digit++] { CheckTask(digit); });
}

void ChildLockPanel::Show(Platform::Callback<> successAction) {
    Owner().Require<Platform::CanvasGroup>().SetShown(true);
    onSuccess = std::move(successAction);
    currentTask = random.Next(int(Digits.size()));
    TaskText->SetText(Platform::Format("Press button \"{0}\"", Digits[currentTask]));
}

void ChildLockPanel::Hide() {
    Owner().Require<Platform::CanvasGroup>().SetShown(false);
}

void ChildLockPanel::CheckTask(int input) {
    DebugLog::LogFormat("Checking {0}", input);
    if (input != currentTask)
        return;
    Hide();
    onSuccess();
}
