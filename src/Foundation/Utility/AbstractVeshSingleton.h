#pragma once

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Scene.h"

namespace Utility {

/// Base of a service T that exists once and is a component, so that it has hooks and routines.
/// Destroying any T ends the service for the rest of the run, so do not place one in a scene.
template <class T>
class AbstractVeshSingleton : public Platform::Component {
public:
    /// The T that is already active, or else a new one on a node that survives scene loads. Empty once Destroyed().
    static Platform::Handle<T> Instance() {
        State& state = Platform::Global<State>();
        if (state.destroyed)
            return nullptr;
        if (!state.instance)
            state.instance = Platform::Scene::FindFirst<T>();
        if (!state.instance)
            state.instance = Platform::Scene::PersistentRoot().AddChild(Platform::ShortTypeName(typeid(T))).Add<T>();
        return state.instance;
    }

    static bool Destroyed() { return Platform::Global<State>().destroyed; }
    static void SetDestroyed(bool value) { Platform::Global<State>().destroyed = value; }

protected:
    /// An override calls this first.
    void OnDestroy() override {
        State& state = Platform::Global<State>();
        Platform::Destroy(Platform::Handle<Platform::Component>(std::exchange(state.instance, nullptr)));
        state.destroyed = true;
    }

private:
    struct State {
        Platform::Handle<T> instance;
        bool destroyed = false;
    };
};

} // namespace Utility
