#pragma once

#include "Platform/Headless/HeadlessHost.h"

#include <string_view>
#include <vector>

namespace Playtest {

/// How far the open picture has come.
struct PictureReport {
    int page = 0;
    int kind = 0; ///< A Content::PageType.
    bool completed = false;
    // Both by region id. A region that takes any color has the target 0.
    std::vector<int> materials;
    std::vector<int> targets;
};

/// Plays the game as a person would, through the pointer. What cannot be done throws, with the reason.
class Player {
public:
    explicit Player(Platform::HeadlessHost& host) : host(host) {}

    /// Steps until the gallery is built.
    void WaitForMenu();
    /// Selects the page and hands it to the hub, as its tile would.
    void Open(int pageId);
    /// Taps the visible button with that object name or text.
    void Press(std::string_view name);
    /// Whether a text or button with that object name or text is on the screen, covered or not.
    [[nodiscard]] bool Sees(std::string_view name) const;

    /// Steps until the picture takes taps or shows its completion screen.
    void WaitForPicture();
    [[nodiscard]] static PictureReport Picture();

    /// Brings that palette button into view and taps it.
    void ChooseColor(int id);
    /// Taps inside the region, first moving the camera if it cannot be hit from here.
    void Paint(int region);
    /// Colors every region, color by color, and so reaches the completion screen.
    void FinishPicture();

private:
    Platform::HeadlessHost& host;
};

} // namespace Playtest
