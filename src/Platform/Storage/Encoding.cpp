/*
 * Computes MD5 digests and converts bytes to hex and to Base64 and back, through OpenSSL and fmt;
 * the functions share no state.
 */
#include "Platform/Storage/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    return digest;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1); // With room for a terminator.
    // EVP_EncodeBlock returns the length without the terminator, so this cuts it off. Five bytes
    // reserve 9 and leave 8.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty())
        return Bytes();

    // OpenSSL reads "=" as zero bits wherever it stands, and counts them in the result.
    const std::size_t end = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - end;
    // Only one or two "=" at the very end pass: "QQ==" has its end at 2 and a padding of 2.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
        return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    // A good block always yields three bytes for four digits, padding included, and a bad digit
    // yields -1. "QQ==" gives 3 bytes, of which the resize below keeps 1.
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Platform
