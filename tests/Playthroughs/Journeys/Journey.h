#pragma once

#include "Support/App/TestGame.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Testing {

/// The whole game, played without a short cut: the only way into a picture is its tile. Whatever a player could not do
/// throws, with the reason.
class Journey : public TestGame {
public:
    using TestGame::TestGame;

    /// Waits for the gallery, and presses these buttons of the first run as they come.
    void Arrive(std::initializer_list<std::string_view> answers = {});
    /// Closes the program, and starts it again so many days later.
    void ComeBack(int days = 0);

    /// Scrolls the tab strip until the book's tab is there, and taps it.
    void OpenBook(std::string_view alias);
    /// Scrolls the open book for the page's tile. Returns whether it has one.
    bool FindTile(int page);
    void TapTile(int page);
    void OpenTile(int page);
    /// Takes the back button to the gallery, and declines to rate the game if it asks.
    void Leave();
    /// From the gallery to the gallery.
    void ColorPage(int page);

    /// Waits up to so much game time for a text or button.
    bool SoonSees(std::string_view nameOrText, float seconds = 20);
    [[nodiscard]] static bool CanPress(std::string_view nameOrText);
    /// The page of the upper left tile.
    [[nodiscard]] static int FirstTile();
    [[nodiscard]] static bool IsInMenu();

private:
    /// Scrolls with the wheel from that point until the item can be pressed: first to the start, and then to the end.
    bool Reveal(std::string_view nameOrText, Platform::Vec2 point);
};

} // namespace Testing
