#include "Foundation/Utility/EncodingService.h"

#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Encoding.h"

#include <stdexcept>

namespace Utility {

std::string EncodingService::GetMD5Hash(std::string_view input) {
    return GetMD5Hash(Platform::AsBytes(input));
}

std::string EncodingService::GetMD5Hash(std::span<const std::uint8_t> input) {
    return Platform::ToHex(Platform::Md5(input));
}

std::string EncodingService::XOREncode(std::string_view input, std::uint8_t key) {
    Platform::Bytes bytes = Platform::ToBytes(input);
    XOR(bytes, key);
    return Platform::ToBase64(bytes);
}

std::string EncodingService::XORDecode(std::string_view input, std::uint8_t key) {
    std::optional<Platform::Bytes> bytes = Platform::FromBase64(input);
    if (!bytes)
        throw std::invalid_argument("The text is not valid Base64");
    XOR(*bytes, key);
    return Platform::EncodeUtf8(Platform::DecodeUtf8(Platform::AsText(*bytes)));
}

void EncodingService::XOR(std::span<std::uint8_t> input, std::uint8_t key) {
    for (std::uint8_t& byte : input)
        byte ^= key;
}

} // namespace Utility
