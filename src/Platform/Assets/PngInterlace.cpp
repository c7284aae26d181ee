/*
 * Rewrites an interlaced PNG as a plain one with libpng's low-level API. WithoutInterlace() reads
 * the header, checks the size, reads all rows into memory and then writes them, with the metadata,
 * to a new file in memory. Errors arrive as long jumps, so it owns the reader, the writer and the
 * buffers itself and hands only references and pointers to the three functions that call setjmp.
 */
#include "Platform/Assets/PngInterlace.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace Platform {
namespace {

// Offsets from the start of the file: 8 bytes of signature, 8 of chunk length and type, and 8 of
// width and height make 24. Color type, compression method and filter method follow the depth,
// which puts the interlace method at 28.
constexpr std::size_t BIT_DEPTH_AT = 24;
constexpr std::size_t INTERLACE_AT = 28;

// libpng requires that an error handler does not return. Each function that calls setjmp sets the
// target anew, since a jump into a function that has returned is undefined.
[[noreturn]] void GiveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct PngReader {
    // `info` is null if either struct could not be made, so a caller needs to check only that one.
    PngReader()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &GiveUp, &IgnoreWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info;
};

struct PngWriter {
    PngWriter()
        : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &GiveUp, &IgnoreWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    png_structp png;
    png_infop info;
};

// libpng reports an error by a long jump back to the setjmp. The functions that call it hold no object with a
// destructor, which the jump would skip; each returns false where libpng gave up.

bool ReadHeader(png_structp png, png_infop info, ByteView& input) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    // libpng keeps the address of `input`, and each read moves the view forward, so it must
    // outlive ReadRows() as well.
    png_set_read_fn(png, &input, [](png_structp png, png_bytep data, std::size_t size) {
        auto& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
        // png_error() does not return, so the copy below cannot run past the end.
        if (rest.size() < size)
            png_error(png, "the file is cut short");
        std::memcpy(data, rest.data(), size);
        rest = rest.subspan(size);
    });
    png_read_info(png, info);
    // Has to come before the update below; png_read_image() then puts the seven passes together
    // into whole rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

/// Copies what the simplified reader takes into account besides the samples.
bool WriteImage(const PngReader& source, png_structp png, png_infop info, png_bytepp rows, Bytes& output) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(
        png, &output,
        [](png_structp png, png_bytep data, std::size_t size) {
            auto& bytes = *static_cast<Bytes*>(png_get_io_ptr(png));
            bytes.insert(bytes.end(), data, data + size);
        },
        nullptr);
    // All as in the source except the interlacing, since the rows are complete and in order by
    // now.
    png_set_IHDR(png, info, png_get_image_width(source.png, source.info), png_get_image_height(source.png, source.info),
                 png_get_bit_depth(source.png, source.info), png_get_color_type(source.png, source.info),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // It is read once, straight away: the fastest compression, which still keeps an image of few colors small.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);

    if (png_fixed_point gamma = 0; png_get_gAMA_fixed(source.png, source.info, &gamma))
        png_set_gAMA_fixed(png, info, gamma);
    if (png_fixed_point c[8];
        png_get_cHRM_fixed(source.png, source.info, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7]))
        png_set_cHRM_fixed(png, info, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    if (int intent = 0; png_get_sRGB(source.png, source.info, &intent))
        png_set_sRGB(png, info, intent);
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileSize = 0;
    if (png_get_iCCP(source.png, source.info, &name, &compression, &profile, &profileSize))
        png_set_iCCP(png, info, name, compression, profile, profileSize);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p transparent = nullptr;
    if (png_get_tRNS(source.png, source.info, &alphas, &alphaCount, &transparent))
        png_set_tRNS(png, info, alphas, alphaCount, transparent);

    // Writes the chunks set above, so they all have to be set before it.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

} // namespace

// Looks at two bytes only and leaves the signature to the caller; DecodeImage() has checked it by
// then.
bool IsInterlacedPngOf16Bits(ByteView png) {
    // The header chunk comes first, right after the signature.
    return png.size() > INTERLACE_AT && png[BIT_DEPTH_AT] == 16 && png[INTERLACE_AT] == PNG_INTERLACE_ADAM7;
}

std::optional<Bytes> WithoutInterlace(ByteView png, int maxSide) {
    PngReader reader;
    if (!reader.info || !ReadHeader(reader.png, reader.info, png))
        return std::nullopt;
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    // Checked before the buffer is made: a 16-bit RGBA image of 8192 x 8192 takes 512 MiB.
    if (width > png_uint_32(maxSide) || height > png_uint_32(maxSide))
        return std::nullopt;

    // No conversion was asked for, so the rows hold the file's own samples, ready to be written
    // unchanged.
    const std::size_t rowSize = png_get_rowbytes(reader.png, reader.info);
    std::vector<png_byte> samples(rowSize * height);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = &samples[y * rowSize];
    if (!ReadRows(reader.png, reader.info, rows.data()))
        return std::nullopt;

    PngWriter writer;
    Bytes output;
    if (!writer.info || !WriteImage(reader, writer.png, writer.info, rows.data(), output))
        return std::nullopt;
    return output;
}

} // namespace Platform
