#pragma once

#include "Platform/Storage/Bytes.h"

#include <vector>

namespace ContentTool {

inline constexpr int SAMPLE_RATE = 22050;

/// One channel at SAMPLE_RATE.
using Samples = std::vector<float>;

/// A 16-bit WAV file, scaled so that its loudest sample is `peak` of the full range. Trailing silence is cut.
Platform::Bytes EncodeWave(const Samples& samples, float peak);

} // namespace ContentTool
