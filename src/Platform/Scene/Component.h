#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Handle.h"
#include "Platform/Runtime/IntrusiveList.h"
#include "Platform/Runtime/RoutineGroup.h"

namespace Platform {

class Node;
struct ComponentClass;

/// `using Requires = Components<A, B>;` in a component has Node::Add() add those first, where they are missing.
template <class... Types>
struct Components {};

/// One behaviour of a Node, which makes and owns it. A constructor only sets fields: Owner() is usable from OnCreate()
/// on, or as soon as Add() returns. An exception in a hook is logged and ends only that call.
class Component : public Tracked {
public:
    using Requires = Components<>;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Node& Owner() const { return *owner; }
    [[nodiscard]] int InstanceId() const { return instanceId; }

    /// A disabled component does not start and gets no per-frame hook, but its routines and subscriptions go on.
    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from just before OnEnable() to just before OnDisable(), so false during OnCreate().
    [[nodiscard]] bool ActiveAndEnabled() const { return running; }

    /// Runs the first step at once. The routine ends when the component is destroyed or its node deactivated; on an
    /// inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines.StopAll(); }

protected:
    /// Once: when added to an active node, or else at the node's first activation, parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later in the frame of the first OnEnable() and before the first OnUpdate(); parents first.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate() ran. Handles to everything that is destroyed with it still work.
    virtual void OnDestroy() {}

    // These reach every created component of an active node, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The node or an ancestor moved, turned or was scaled. A renderer or collider marks itself stale here.
    virtual void OnTransformChanged() {}
    /// The node or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or reordered.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Node;
    friend class World;
    friend class HookQueue;
    friend struct ComponentClass;

    // Override these like the others. They are private because reaching the base version is how the engine learns that
    // a class has no such hook, and never calls it again.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Runs whichever of the creation, enable and disable hooks the node's state now calls for.
    void Synchronize();
    void RunDestructionHooks();

    Node* owner = nullptr;
    ComponentClass* componentClass = nullptr;
    ListLink<Component> classLink;
    RoutineGroup routines;
    int instanceId = NextInstanceId();
    bool enabled : 1 = true;
    bool creating : 1 = false;
    bool created : 1 = false;
    bool running : 1 = false;
    bool started : 1 = false;
    bool scheduled : 1 = false;
    bool destroyed : 1 = false;
};

/// What the engine keeps for each concrete class of component.
struct ComponentClass {
    using Instances = IntrusiveList<Component, &Component::classLink>;

    template <class T>
    static ComponentClass& Of() {
        static constinit ComponentClass theClass;
        return theClass;
    }

    Instances instances;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

} // namespace Platform
