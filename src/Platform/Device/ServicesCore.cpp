/*
 * Waits one frame, then throws the configured failure or records the environment name; a failure
 * set during the wait still counts.
 */
#include "Platform/Device/ServicesCore.h"

#include <stdexcept>

namespace Platform {

Routine ServicesCore::Initialize(std::string environmentName) {
    co_await NextFrame();
    ServicesCore& core = Current();
    if (!core.failure.empty())
        throw std::runtime_error(core.failure);
    core.environment = std::move(environmentName);
}

} // namespace Platform
