#pragma once

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Routine.h"

#include <string>

namespace Platform {

/// The stand-in for the core of a platform's online services, of which there are none here.
struct ServicesCore {
    static ServicesCore& Current() { return Global<ServicesCore>(); }

    /// Ends in a later frame; throws std::runtime_error to its parent if it fails.
    static Routine Initialize(std::string environmentName);

    std::string failure;     ///< Set it to have Initialize() fail with this message.
    std::string environment; ///< Empty until Initialize() has succeeded.
};

} // namespace Platform
