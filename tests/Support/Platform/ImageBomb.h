#pragma once

#include "Platform/Storage/Bytes.h"

namespace Testing {

/// A valid PNG of that many transparent pixels, made without holding them: of 8192 x 8192 pixels, which decode to
/// 256 MiB, it is 1.7 MB.
Platform::Bytes ImageBomb(int width, int height);

} // namespace Testing
