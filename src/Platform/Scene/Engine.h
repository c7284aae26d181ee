#pragma once

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"

#include <memory>

namespace Platform {

/// One run of the program, from a clean slate to the teardown of all process-wide state. A host owns it and steps it.
class Engine {
public:
    Engine(Application application, std::shared_ptr<Clock> clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Delivers a pause first, which is when the game saves.
    ~Engine();

    /// Runs one frame, unless paused.
    void Step();

    [[nodiscard]] bool Paused() const { return paused; }
    void SetPaused(bool value);
    void SetFocused(bool value);

private:
    bool paused = false;
    bool focused = true;
};

} // namespace Platform
