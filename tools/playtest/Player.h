#pragma once

#include "Platform/Headless/HeadlessHost.h"

#include <string_view>

namespace Playtest {

/// Plays the game as a person would, through the pointer. What cannot be done throws, with the reason.
class Player {
public:
    explicit Player(Platform::HeadlessHost& host) : host(host) {}

    /// Selects the page and hands it to the hub, as its tile would.
    void Open(int pageId);
    /// Taps the visible button with that object name or text.
    void Press(std::string_view name);
    /// Whether a text or button with that object name or text is on the screen, covered or not.
    [[nodiscard]] bool Sees(std::string_view name) const;

private:
    Platform::HeadlessHost& host;
};

} // namespace Playtest
