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
    [[nodiscard]] ChildProcess::Environment Environment() const { return {{"DISPLAY", name}}; }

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
