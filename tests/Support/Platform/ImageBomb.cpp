#include "Support/Platform/ImageBomb.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Testing {
namespace {

/// Writes bits from the least significant, as DEFLATE packs them.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            Bit((value >> i) & 1);
    }
    /// A Huffman code goes from its most significant bit.
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i)
            Bit((code >> i) & 1);
    }
    Platform::Bytes Finish() {
        if (used > 0)
            bytes.push_back(current);
        return std::move(bytes);
    }

private:
    void Bit(std::uint32_t bit) {
        current |= std::uint8_t(bit << used);
        if (++used == 8) {
            bytes.push_back(current);
            current = 0;
            used = 0;
        }
    }

    Platform::Bytes bytes;
    std::uint8_t current = 0;
    int used = 0;
};

/// `count` zero bytes as one block of DEFLATE's fixed codes: a literal, then copies of 258 bytes from one back.
Platform::Bytes DeflatedZeros(std::uint64_t count) {
    constexpr std::uint32_t LITERAL_ZERO = 0b00110000, COPY_258 = 0b11000101, END = 0;
    BitWriter out;
    out.Bits(1, 1); // The last block,
    out.Bits(1, 2); // with fixed codes.
    out.Code(LITERAL_ZERO, 8);
    std::uint64_t left = count - 1;
    for (; left >= 258; left -= 258) {
        out.Code(COPY_258, 8);
        out.Code(0, 5); // A distance of 1.
    }
    for (; left > 0; --left)
        out.Code(LITERAL_ZERO, 8);
    out.Code(END, 7);
    return out.Finish();
}

std::uint32_t Crc32(Platform::ByteView bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

void Append32(Platform::Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(std::uint8_t(value >> shift));
}

void AppendChunk(Platform::Bytes& png, std::string_view type, const Platform::Bytes& data) {
    Append32(png, std::uint32_t(data.size()));
    Platform::Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    Append32(png, Crc32(typed));
}

} // namespace

Platform::Bytes ImageBomb(int width, int height) {
    // Each row is a filter byte of 0 (none) and four zero bytes a pixel: every byte of the picture is 0.
    const std::uint64_t size = std::uint64_t(height) * (1 + std::uint64_t(width) * 4);
    Platform::Bytes stream = {0x78, 0x01};
    const Platform::Bytes deflated = DeflatedZeros(size);
    stream.insert(stream.end(), deflated.begin(), deflated.end());
    Append32(stream, std::uint32_t(size % 65521) << 16 | 1); // Adler-32 of zeros.

    Platform::Bytes header;
    Append32(header, width);
    Append32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits of RGBA, not interlaced.

    Platform::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace Testing
