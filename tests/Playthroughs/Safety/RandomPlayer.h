#pragma once

#include "Platform/Toolkit/Inspection.h"
#include "Support/App/TestGame.h"

#include <deque>
#include <map>
#include <random>
#include <string>

namespace Testing {

/// Someone who has no idea what they are doing, and a device to match. They like the buttons that they have pressed
/// least, and now and then finish a picture, which is how they come to see every screen.
class RandomPlayer {
public:
    /// The seed also settles the game's own chances.
    RandomPlayer(TestGame& game, int seed);

    /// One input, and a pause that is often too short for anything to settle.
    void Act();
    /// Stops playing about, and tries keys and buttons until the gallery takes taps again. Returns whether it does.
    [[nodiscard]] bool FindTheWayBack();

    /// The last things done, one a line.
    [[nodiscard]] std::string Diary() const;
    /// How often each button was tapped, by its name without digits.
    [[nodiscard]] const std::map<std::string, int>& Presses() const { return presses; }

private:
    void PressButton();
    void TapAnywhere();
    void TapTwoButtons();
    void Drag();
    void Hold();
    void Pinch();
    void TurnWheel();
    void PressBack();
    void Color();
    void FinishPicture();
    void Pause();
    void Resize();
    void ToggleNetwork();
    void JumpADay();
    void Restart();
    void Look();

    std::optional<Platform::InterfaceItem> ChooseButton();
    Platform::Vec2 ChoosePoint();
    int Below(int limit) { return int(random() % limit); }
    float Fraction() { return float(Below(1001)) / 1000; }
    void Note(std::string_view what);

    TestGame& game;
    std::mt19937 random;
    std::map<std::string, int> presses;
    std::deque<std::string> diary;
};

} // namespace Testing
