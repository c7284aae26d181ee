#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <memory>

namespace Platform {

/// Opens the default sound device through SDL2_mixer, for IAudioOutput::Install(). Null if there is none.
std::shared_ptr<IAudioOutput> OpenMixerOutput();

} // namespace Platform
