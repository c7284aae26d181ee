#pragma once

#include "Platform/Runtime/Lifetime.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Engine.h"

#include <memory>

union SDL_Event;

namespace Platform {

class Window;

/// Runs the engine in a window, with sound, in real time.
class DesktopHost : public Tracked {
public:
    /// With `shrinkToFit`, a window that the screen cannot hold is scaled down.
    DesktopHost(const Application& application, Vec2i windowSize, bool shrinkToFit);

    /// Returns when the window is closed, the program asks to quit, or a signal tells it to.
    void Run();

private:
    void OnEvent(const SDL_Event& event);
    void Present();

    std::shared_ptr<Window> window;
    Engine engine;
    bool exposed = true;
    int quietFrames = 0; ///< Since the last input or drawing.
};

} // namespace Platform
