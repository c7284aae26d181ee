#pragma once

#include "Platform/Scene/Component.h"

#include <vector>

namespace Platform {

/// The components that are owed a start hook, and those that have a per-frame one.
class HookQueue {
public:
    /// For a component that has just become active and enabled.
    void Enlist(Component& component);

    /// Also starts those that these start hooks make.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

private:
    void StartAll(const Node* node);
    void Start(Component& component);
    void Schedule(Component& component);
    void Run(bool ComponentClass::* has, void (Component::*hook)());
    static bool NeedsFrames(const Component& component);

    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<Component>> scheduled;
};

} // namespace Platform
