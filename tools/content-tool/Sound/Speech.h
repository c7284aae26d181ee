#pragma once

#include "Platform/Storage/Bytes.h"

namespace ContentTool {

/// A WAV file of the number spoken in English. It runs the program espeak-ng, and throws if that fails.
Platform::Bytes SpeakNumber(int number);

} // namespace ContentTool
