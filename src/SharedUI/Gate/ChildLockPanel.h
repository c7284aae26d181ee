#pragma once

#include "Foundation/Utility/Random/RandomSource.h"
#include "Platform/Toolkit/CanvasGroup.h"

#include <array>

namespace Platform {
class Button;
class Text;
} // namespace Platform

/// A lock for those who cannot read yet: it names a digit in words, and opens when that digit is pressed.
class ChildLockPanel : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::CanvasGroup>;

    static constexpr std::array<std::string_view, 10> Digits = {"zero", "one", "two",   "three", "four",
                                                                "five", "six", "seven", "eight", "nine"};

    Platform::Handle<Platform::Button> CloseButton;
    Platform::Handle<Platform::Text> TaskText;
    std::array<Platform::Handle<Platform::Button>, Digits.size()> Buttons;

    void Show(Platform::Callback<> successAction);
    void Hide();

private:
    void OnCreate() override;
    void CheckTask(int input);

    Utility::Random::RandomSource random;
    Platform::Callback<> onSuccess;
    int currentTask = 0;
};
