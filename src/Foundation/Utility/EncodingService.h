#pragma once

#include "Foundation/Utility/AbstractSingleton.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Utility {

/// Turns texts into file names, and scrambles stored texts against casual reading. Neither protects anything.
class EncodingService : public AbstractSingleton<EncodingService> {
public:
    /// 32 lowercase hexadecimal digits.
    static std::string GetMD5Hash(std::string_view input);
    static std::string GetMD5Hash(std::span<const std::uint8_t> input);

    /// The Base64 form of the text's bytes, each combined with the key.
    static std::string XOREncode(std::string_view input, std::uint8_t key);
    /// Throws std::invalid_argument if the input is not Base64. What is not UTF-8 afterwards becomes U+FFFD.
    static std::string XORDecode(std::string_view input, std::uint8_t key);
    static void XOR(std::span<std::uint8_t> input, std::uint8_t key);
};

} // namespace Utility
