/*
 * Keeps the one installed output in a global, which a lookup only peeks at, so asking before any
 * install gives null.
 */
#include "Platform/Audio/AudioOutput.h"

#include "Platform/Runtime/Global.h"

namespace Platform {

IAudioOutput* IAudioOutput::Current() {
    const auto* installed = ExistingGlobal<std::shared_ptr<IAudioOutput>>();
    return installed ? installed->get() : nullptr;
}

void IAudioOutput::Install(std::shared_ptr<IAudioOutput> output) {
    Global<std::shared_ptr<IAudioOutput>>() = std::move(output);
}

} // namespace Platform
