#pragma once

#include "Platform/Runtime/Global.h"

namespace Utility {

/// Base of a plain service T that exists once: made on first use by its public default constructor, and kept for the
/// run. A service that subscribes to events also derives from Platform::Tracked.
template <class T>
class AbstractSingleton {
public:
    AbstractSingleton(const AbstractSingleton&) = delete;
    AbstractSingleton& operator=(const AbstractSingleton&) = delete;

    static T& Instance() { return Platform::Global<T>(); }

protected:
    AbstractSingleton() = default;
    ~AbstractSingleton() = default;
};

} // namespace Utility
