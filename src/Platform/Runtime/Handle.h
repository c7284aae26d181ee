#pragma once

#include "Platform/Runtime/Lifetime.h"

#include <concepts>
#include <cstddef>

namespace Platform {

[[noreturn]] void ThrowEmptyHandle();

/// A reference that does not own. It reads as empty once its target is gone, and throws when used empty.
/// T is Tracked, or an interface of a Tracked class; it may be incomplete where the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : target(object), life(object ? LifeOf(*object) : Lifetime()) {}
    Handle(T& object) : Handle(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target(other.Get()), life(other.Life()) {}

    /// The target, or null.
    [[nodiscard]] T* Get() const { return life.Alive() ? target : nullptr; }
    [[nodiscard]] Lifetime Life() const { return life; }

    explicit operator bool() const { return life.Alive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!life.Alive())
            ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life.Alive(); }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace Platform
