#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Runtime/Math.h"
#include "Playthroughs/Safety/ChildProcess.h"

#include <memory>

namespace Testing {

/// An X server of the test's own, with no window manager. A window as large as the screen fills it, so that the points
/// here are the game's: pixels from the bottom left.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Platform::Vec2i size);
    ~VirtualDesktop();

    /// What puts a program on this desktop.
    /// Leaks are not looked for here: a window brings in system libraries that leak, some of which are unloaded before
    /// a suppression could name them. The headless tests check the game itself.
    [[nodiscard]] ChildProcess::Environment Environment() const {
        return {{"DISPLAY", name}, {"LSAN_OPTIONS", "detect_leaks=0"}};
    }

    [[nodiscard]] Platform::Bitmap Screenshot() const;
    void Click(Platform::Vec2i point) const;
    /// Asks every window to close, as the button in a title bar does.
    void CloseWindows() const;

private:
    struct Connection;

    Platform::Vec2i size;
    ChildProcess server;
    std::string name;
    std::unique_ptr<Connection> connection;
};

} // namespace Testing
