/*
 * Guards a single pending action, kept globally, with a subtraction that is chosen anew whenever
 * the popup opens. The right button closes the popup and runs the action; a wrong one brings
 * another question.
 */
#include "SharedUI/Gate/ParentalGate.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI::MainMenu {

using Utility::Logs::DebugLog;

using namespace Platform;

namespace {

struct PendingGateAction {
    Callback<> action;
};

} // namespace

Callback<>& ParentalGate::ParentalControlAction() {
    return Global<PendingGateAction>().action;
}

void ParentalGate::RunPendingAction() {
    // The slot is emptied before the call, so the action runs once and may itself set the next
    // one.
    std::exchange(ParentalControlAction(), nullptr)();
}

void ParentalGate::OnCreate() {
    AbstractPopupWindow::OnCreate();
    if (answerVariants.empty())
        DebugLog::LogError("No parental control window buttons found!");
    for (int answer = 1; const Handle<Button>& button : answerVariants)
        button->Clicked.Add(this, [this, answer = answer++] { AnswerSelected(answer); });
}

void ParentalGate::OnPointerClick(const PointerEvent& event) {
    if (event.hit == &Owner())
        OnPopupClosed();
}

void ParentalGate::AskQuestion() {
    const auto between = [this](int lowest, int highest) { return lowest + random.Next(highest - lowest + 1); };
    // The answer is drawn first so that it matches one of the buttons 1 to 8; with 5 and a
    // subtrahend of 12 the task reads 17-12=?.
    correctAnswer = between(1, 8);
    const int subtrahend = between(3, 20);
    parentalGateTask->SetText(Format("{0}-{1}=?", correctAnswer + subtrahend, subtrahend));
}

void ParentalGate::AnswerSelected(int answer) {
    if (answer != correctAnswer) {
        // A fresh question keeps a child from finding the answer by trying the buttons in turn.
        AskQuestion();
        return;
    }
    OnPopupClosed();
    RunPendingAction();
}

} // namespace UI::MainMenu
