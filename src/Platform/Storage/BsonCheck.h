#pragma once

#include "Platform/Storage/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace Platform {

/// Generic binary data in its old form, whose bytes begin with their own length as a 32-bit integer.
inline constexpr std::uint8_t BSON_OLD_BINARY_SUBTYPE = 0x02;

/// Walks a BSON document and throws a DataError, beginning "BSON", for what the format forbids and the JSON library
/// lets through: a document or array whose declared length is not the bytes it spans (at the top, the input's size), a
/// string whose length disagrees or that lacks its final zero or is not UTF-8, a key that is not UTF-8, a boolean other
/// than 0 or 1, binary data of the old subtype 2 whose inner length disagrees, and nesting deeper than `maxDepth`.
/// Element types that the library does not read are refused too.
void CheckBson(ByteView bytes, std::size_t maxDepth);

} // namespace Platform
