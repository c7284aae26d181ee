#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Storage/Bytes.h"

#include <optional>

namespace Platform {

/// The longest side of an image that will be decoded.
inline constexpr int MAX_IMAGE_SIDE = 8192;

/// Reads PNG or JPEG, whichever it is. None if it is neither, or is damaged, cut short or too large.
std::optional<Bitmap> DecodeImage(ByteView bytes);

/// Equal bitmaps give equal bytes. Both throw DataError for an empty bitmap.
Bytes EncodePng(const Bitmap& bitmap);
/// Alpha is dropped. Quality runs from 1 to 100.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality = 75);

} // namespace Platform
