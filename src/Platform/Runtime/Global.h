#pragma once

#include <memory>

namespace Platform {

namespace Globals {

/// Has `release` called at the next TearDown().
void Register(void (*release)());

/// Destroys all process-wide state, latest first. Its next use makes it anew.
void TearDown();

template <class T>
constinit inline T* instance = nullptr;

} // namespace Globals

/// The one T of the running program: made on first use, destroyed with the Engine, after the scene.
template <class T>
T& Global() {
    if (!Globals::instance<T>) [[unlikely]] {
        Globals::instance<T> = std::make_unique<T>().release();
        Globals::Register([] {
            std::default_delete<T>()(Globals::instance<T>);
            Globals::instance<T> = nullptr;
        });
    }
    return *Globals::instance<T>;
}

/// The one T, or null if nothing has used it yet or it is gone. For destructors, which should not make one.
template <class T>
T* ExistingGlobal() {
    return Globals::instance<T>;
}

} // namespace Platform
