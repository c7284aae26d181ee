#pragma once

#include "Foundation/Utility/Random/RandomSource.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"
#include "SharedUI/Popups/AbstractPopupWindow.h"

#include <vector>

namespace Platform {
class Text;
}

namespace UI::MainMenu {

/// Asks for a subtraction that a small child cannot do, and runs the pending action once it is answered.
class ParentalGate : public AbstractPopupWindow, public Platform::ClickHandler {
public:
    /// The one pending action. The gate outlives scenes, so let it own what it needs, or name its receiver.
    static Platform::Callback<>& ParentalControlAction();
    /// Takes the pending action and runs it.
    static void RunPendingAction();

    Platform::Handle<Platform::Text> parentalGateTask;
    /// The first answers 1, the second 2, and so on up to 8.
    std::vector<Platform::Handle<Platform::Button>> answerVariants;

    void OnPopupOpen() override { AskQuestion(); }
    /// A click on the backdrop, which is its own node, closes it.
    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    void OnCreate() override;
    void AskQuestion();
    void AnswerSelected(int answer);

    Utility::Random::RandomSource random;
    int correctAnswer = -1;
};

} // namespace UI::MainMenu
