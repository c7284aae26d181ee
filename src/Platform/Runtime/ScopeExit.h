#pragma once

#include <utility>

namespace Platform {

/// Runs a closure when its scope is left in any way, which in a routine includes being stopped.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    F action;
};

} // namespace Platform
