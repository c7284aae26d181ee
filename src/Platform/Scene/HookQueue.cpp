/*
 * Decides when components get OnStart() and which of them get per-frame hooks. A new component
 * goes from Enlist() to the unstarted list, and through Start() to the scheduled one, which Run()
 * walks; one that has started before skips the first list. RunLateUpdates() ends by sweeping the
 * scheduled list.
 */
#include "Platform/Scene/HookQueue.h"

#include "Platform/Scene/Node.h"

namespace Platform {

void HookQueue::Enlist(Component& component) {
    if (component.started)
        Schedule(component);
    else
        unstarted.emplace_back(component);
}

void HookQueue::RunStarts() {
    while (!unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted, {})) {
            if (component && !component->started)
                StartAll(component->owner->parent);
            if (component)
                Start(*component);
        }
    }
}

void HookQueue::StartAll(const Node* node) {
    if (!node)
        return;
    StartAll(node->parent);
    for (std::size_t i = 0; i < node->components.size(); ++i)
        Start(*node->components[i]);
}

void HookQueue::Start(Component& component) {
    // One that was disabled while it waited is dropped here; Synchronize() enlists it again when
    // it next runs.
    if (component.started || !component.running)
        return;
    component.started = true;
    Schedule(component);
    Guarded([&] { component.OnStart(); });
}

void HookQueue::Schedule(Component& component) {
    // The flag keeps a component that is disabled and enabled again before the sweep from being
    // listed twice.
    if (component.scheduled || !NeedsFrames(component))
        return;
    component.scheduled = true;
    scheduled.emplace_back(component);
}

void HookQueue::RunUpdates() {
    Run(&ComponentClass::hasUpdate, &Component::OnUpdate);
}

void HookQueue::RunLateUpdates() {
    Run(&ComponentClass::hasLateUpdate, &Component::OnLateUpdate);

    // A class without either hook loses both flags when the base versions are reached, so its
    // components leave here and Schedule() refuses later ones.
    const auto dropped = std::erase_if(scheduled, [](const Handle<Component>& component) {
        return !component || !(component->scheduled = NeedsFrames(*component));
    });
    // Of 1000 entries, dropping 600 leaves 400 and asks for the spare room back; dropping 400 does
    // not.
    if (dropped > scheduled.size())
        scheduled.shrink_to_fit();
}

void HookQueue::Run(bool ComponentClass::* has, void (Component::*hook)()) {
    // By index: a hook may lengthen the list, and those that it adds wait for the next frame.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i)
        if (Component* component = scheduled[i].Get();
            component && component->running && component->componentClass->*has)
            Guarded([&] { (component->*hook)(); });
}

bool HookQueue::NeedsFrames(const Component& component) {
    return component.running && (component.componentClass->hasUpdate || component.componentClass->hasLateUpdate);
}

} // namespace Platform
