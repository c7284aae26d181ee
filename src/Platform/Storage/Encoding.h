#pragma once

#include "Platform/Storage/Bytes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

std::array<std::uint8_t, 16> Md5(ByteView bytes);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

std::string ToBase64(ByteView bytes);
/// Skips white space; none if the rest is not padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace Platform
