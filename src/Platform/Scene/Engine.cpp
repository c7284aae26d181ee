/*
 * Sets up, steps and tears down one run of the game. Step() fixes the order of a frame: time and
 * input, updates, due routines, late updates, simulation, layout, drawing, end-of-frame routines,
 * then destruction and scene change. Pause and focus changes reach components through World.
 */
#include "Platform/Scene/Engine.h"

#include "Platform/Input/InputQueue.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Memory.h"
#include "Platform/Scene/World.h"

namespace Platform {

Engine::Engine(Application application, std::shared_ptr<Clock> clock) {
    Globals::TearDown();
    // Made first, so that they are the last to go.
    Application::Current() = std::move(application);
    Clock::Install(std::move(clock));
    Phases();
    Global<World>();
}

Engine::~Engine() {
    SetPaused(true);
    Global<World>().DestroyEverything();
    // Raised again because SetPaused(true) did so before the destruction hooks ran, or not at all
    // if the engine was already paused.
    Phases().Checkpoint.Raise();
    Globals::TearDown();
}

void Engine::Step() {
    // Tested only here, so a pause set during a frame lets that frame finish.
    if (paused)
        return;
    World& world = Global<World>();
    HookQueue& hooks = world.hooks;
    const FramePhases& phases = Phases();

    // Whatever one phase makes is started before the next.
    FreedMemory freed;
    freed.Begin();
    FrameTime::BeginFrame();
    Global<InputQueue>().BeginFrame();
    phases.Poll.Raise();
    phases.Input.Raise();
    hooks.RunStarts();
    hooks.RunUpdates();
    hooks.RunStarts();
    RoutineGroup::ResumeWaiting();
    hooks.RunStarts();
    hooks.RunLateUpdates();
    hooks.RunStarts();
    phases.Simulate.Raise();
    phases.Layout.Raise();
    hooks.RunStarts();
    phases.Draw.Raise();
    phases.Present.Raise();
    RoutineGroup::ResumeAtEndOfFrame();
    hooks.RunStarts();
    // Starts that become owed from here on wait for the next frame's first RunStarts().
    world.DestroyMarked();
    world.LoadRequestedScene();
    freed.End();
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;
    Global<World>().NotifyPause(paused);
    if (paused)
        Phases().Checkpoint.Raise();
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) != value)
        Global<World>().NotifyFocus(focused);
}

} // namespace Platform
