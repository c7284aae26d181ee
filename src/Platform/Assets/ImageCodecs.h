#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Storage/Bytes.h"

#include <optional>

namespace Platform {

/// The longest side of an image that will be decoded at all.
inline constexpr int MAX_IMAGE_SIDE = 8192;

/// Reads PNG or JPEG, whichever it is. The header is read first: a JPEG with a side longer than `maxSide` is scaled
/// down by a power of two while it is decoded, if that makes it fit, and any other image so large gives none without
/// being decoded. None also if it is neither, or is damaged or cut short.
std::optional<Bitmap> DecodeImage(ByteView bytes, int maxSide = MAX_IMAGE_SIDE);

/// The size that DecodeImage() would give a PNG, from its header alone; none for anything else.
std::optional<Vec2i> PngSize(ByteView bytes, int maxSide = MAX_IMAGE_SIDE);

/// Equal bitmaps give equal bytes. Both throw DataError for an empty bitmap.
Bytes EncodePng(const Bitmap& bitmap);
/// Alpha is dropped. Quality runs from 1 to 100.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality = 75);

} // namespace Platform
