/*
 * Converts between bitmaps and PNG or JPEG bytes, with libpng's simplified API and with libjpeg.
 * DecodeImage() picks the codec by the first bytes, and the size in the header is checked before
 * memory for the pixels is taken. Bitmaps hold their bottom row first while both formats start at
 * the top, so PNG goes through a negative row stride and JPEG through loops that count down. A
 * libjpeg error becomes a DataError, which decoding turns into an empty result and encoding passes
 * on; libpng reports by return values.
 */
#include "Platform/Assets/ImageCodecs.h"

#include "Platform/Assets/PngInterlace.h"
#include "Platform/Storage/Value.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

#include <jpeglib.h> // Needs <cstdio> before it.

#include <jerror.h>

namespace Platform {
namespace {

static_assert(sizeof(Color32) == 4, "The codecs take a bitmap's pixels as RGBA bytes");

/// libpng's description of an image, which holds memory while a read is under way.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    /// Negative, because our rows run upwards.
    [[nodiscard]] int RowStride() const { return -static_cast<int>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

/// One of libjpeg's two codecs, set to throw DataError in place of ending the process.
template <class State>
struct JpegCodec : State {
    // State{} zeroes the codec, so that the destructor finds nothing to free if creating it fails.
    // The error handlers are set this early because jpeg_create_decompress() and
    // jpeg_create_compress() may already report through them.
    JpegCodec() : State{} {
        this->err = jpeg_std_error(&errors);
        errors.error_exit = &Fail;
        errors.emit_message = [](j_common_ptr codec, int) {
            // To libjpeg a file that is cut short is worth only a warning, and gray pixels.
            if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER)
                Fail(codec);
        };
    }
    // The `err` of a copy would point at the errors of the original.
    JpegCodec(const JpegCodec&) = delete;
    JpegCodec& operator=(const JpegCodec&) = delete;
    ~JpegCodec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<State*>(this))); }

    // libjpeg requires that its error exit does not return.
    [[noreturn]] static void Fail(j_common_ptr codec) {
        char message[JMSG_LENGTH_MAX];
        codec->err->format_message(codec, message);
        throw DataError(fmt::format("JPEG: {}", message));
    }

    jpeg_error_mgr errors;
};

/// Collects what the encoder writes.
struct JpegOutput : jpeg_destination_mgr {
    JpegOutput() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr codec) { Grow(codec); };
        empty_output_buffer = &Grow;
        term_destination = [](j_compress_ptr) {};
    }

    // Called at the start and whenever the block is full. Resizing may move the bytes, so the
    // write position is worked out anew from the end.
    static boolean Grow(j_compress_ptr codec) {
        constexpr std::size_t BLOCK = 1 << 16;
        auto& output = static_cast<JpegOutput&>(*codec->dest);
        output.bytes.resize(output.bytes.size() + BLOCK);
        output.next_output_byte = &output.bytes[output.bytes.size() - BLOCK];
        output.free_in_buffer = BLOCK;
        return true;
    }

    Bytes bytes;
};

bool IsDecodableSize(std::int64_t width, std::int64_t height, int maxSide) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

std::optional<Bitmap> DecodePng(ByteView bytes, int maxSide) {
    // The copy is not interlaced, so this function calls itself once at most.
    if (IsInterlacedPngOf16Bits(bytes)) {
        const auto plain = WithoutInterlace(bytes, maxSide);
        return plain ? DecodePng(*plain, maxSide) : std::nullopt;
    }
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        !IsDecodableSize(image.width, image.height, maxSide))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // Without this, libpng takes the 16-bit samples of a file that states no gamma as linear, and
    // the image would come out too bright.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // The pointer is to the start of the buffer even with a negative stride; libpng itself begins
    // at the far end.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), image.RowStride(), nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(ByteView bytes, int maxSide) try {
    JpegCodec<jpeg_decompress_struct> codec;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, true);
    // Compared with the fixed limit and not with maxSide, as scaling may still make the image fit.
    if (!IsDecodableSize(codec.image_width, codec.image_height, MAX_IMAGE_SIDE))
        return std::nullopt;
    // The decoder itself can scale by 1/2, 1/4 and 1/8, at a fraction of the cost of decoding it whole.
    codec.out_color_space = JCS_EXT_RGBA;
    codec.scale_num = 1;
    // With a maxSide of 1024, an image of 4000 x 3000 is tried whole, then at 1/2 as 2000 x 1500,
    // and is taken at 1/4 as 1000 x 750.
    for (codec.scale_denom = 1;; codec.scale_denom *= 2) {
        jpeg_calc_output_dimensions(&codec);
        if (codec.scale_denom == 8 || IsDecodableSize(codec.output_width, codec.output_height, maxSide))
            break;
    }
    if (!IsDecodableSize(codec.output_width, codec.output_height, maxSide))
        return std::nullopt;
    jpeg_start_decompress(&codec);

    Bitmap bitmap(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    for (int y = bitmap.height - 1; y >= 0; --y) {
        auto* row = reinterpret_cast<JSAMPLE*>(bitmap.Row(y).data());
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return bitmap;
} catch (const DataError&) {
    return std::nullopt;
}

} // namespace

// Damage after the header goes unnoticed here and shows only when the image is decoded.
std::optional<Vec2i> PngSize(ByteView bytes, int maxSide) {
    maxSide = std::min(maxSide, MAX_IMAGE_SIDE);
    PngImage image;
    if (!AsText(bytes).starts_with("\x89PNG") ||
        !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        !IsDecodableSize(image.width, image.height, maxSide))
        return std::nullopt;
    return Vec2i(int(image.width), int(image.height));
}

std::optional<Bitmap> DecodeImage(ByteView bytes, int maxSide) {
    maxSide = std::min(maxSide, MAX_IMAGE_SIDE);
    if (AsText(bytes).starts_with("\x89PNG"))
        return DecodePng(bytes, maxSide);
    if (AsText(bytes).starts_with("\xFF\xD8"))
        return DecodeJpeg(bytes, maxSide);
    return std::nullopt;
}

Bytes EncodePng(const Bitmap& bitmap) {
    if (bitmap.Empty())
        throw DataError("Cannot encode an empty image as PNG");
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound; the write below replaces it with the length really used, and the rest is cut
    // off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, bitmap.pixels.data(), image.RowStride(),
                                   nullptr))
        throw DataError(fmt::format("Cannot encode the image as PNG: {}", image.message));
    return {bytes.data(), bytes.data() + size};
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
    JpegCodec<jpeg_compress_struct> codec;
    jpeg_create_compress(&codec);
    codec.image_width = bitmap.width;
    codec.image_height = bitmap.height;
    codec.input_components = sizeof(Color32);
    codec.in_color_space = JCS_EXT_RGBA;
    // Needs the input color space and resets quality and sampling, so it has to stand between
    // them.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, true);
    // Color at full resolution: line art has sharp edges between flat colors, which subsampling would smear.
    codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;

    JpegOutput output;
    codec.dest = &output;
    jpeg_start_compress(&codec, true);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        // libjpeg takes the rows as non-const but only reads them when it compresses.
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Color32*>(bitmap.Row(y).data()));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    // Drops the unused end of the last block: 70000 bytes written take two blocks, or 131072
    // bytes, of which 61072 are still free.
    output.bytes.resize(output.bytes.size() - output.free_in_buffer);
    return std::move(output.bytes);
}

} // namespace Platform
