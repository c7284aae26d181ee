#pragma once

#include "Platform/Storage/Bytes.h"

#include <optional>

namespace Platform {

/// libpng's simplified reader decodes every second row of a 16-bit interlaced image wrongly when it reduces it to 8
/// bits; a plain 16-bit image it decodes right. So the codecs read such an image from a copy of it without interlacing.
[[nodiscard]] bool IsInterlacedPngOf16Bits(ByteView png);

/// The same image, its samples and the chunks that the simplified reader heeds (gamma, chromaticities, sRGB, ICC
/// profile, transparency) unchanged, with its rows in order. None if the image cannot be read or is larger than
/// `maxSide` on a side.
std::optional<Bytes> WithoutInterlace(ByteView png, int maxSide);

} // namespace Platform
