/*
 * Drives a component's life: Synchronize() compares what its node and flags call for with what has
 * already run, and calls the hooks that close the gap. SetEnabled() and RunDestructionHooks()
 * change a flag and then rely on it.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Scene/World.h"

namespace Platform {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (owner)
        Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner->ActiveInHierarchy() && !destroyed ? routines.Start(std::move(routine)) : RoutineHandle();
}

void Component::OnUpdate() {
    componentClass->hasUpdate = false;
}

void Component::OnLateUpdate() {
    componentClass->hasLateUpdate = false;
}

void Component::Synchronize() {
    // OnCreate() may change the enabled flag or the node's activity; the outer call picks that up
    // once the hook returns.
    if (creating)
        return;
    if (!created && !destroyed && owner->ActiveInHierarchy()) {
        created = creating = true;
        Guarded([this] { OnCreate(); });
        creating = false;
    }

    const bool shouldRun = created && enabled && !destroyed && owner->ActiveInHierarchy();
    if (running == shouldRun)
        return;
    running = shouldRun;
    if (running)
        Global<World>().hooks.Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestructionHooks() {
    if (destroyed)
        return;
    // Set first: it makes Synchronize() run OnDisable() if the component was running, and
    // StartRoutine() refuse routines from the hooks below.
    destroyed = true;
    routines.StopAll();
    Synchronize();
    if (created)
        Guarded([this] { OnDestroy(); });
}

} // namespace Platform
