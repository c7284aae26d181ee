#pragma once

#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"

namespace Testing {

/// A core whose menu scene holds the real popups, toasts and device overlays, over a "Settings" button and nothing
/// else.
class TestPopups : public TestCore {
public:
    explicit TestPopups(ApplicationSupport::ApplicationSettings settings = {}, Platform::HeadlessOptions options = {});

    /// Loads the menu, and lets it settle.
    void OpenMenu();
    /// The same for a player who has answered the first-run questions and colored a picture in this run, and so is not
    /// welcomed again.
    void ReturnToMenu();

    /// Taps that button, and lets its effects settle.
    void Press(std::string_view nameOrText);
    /// Whether that button is visible, and nothing covers it.
    static bool CanPress(std::string_view nameOrText);
    /// Of the visible text with that name; empty if there is none.
    static std::string TextOf(std::string_view name);
};

} // namespace Testing
