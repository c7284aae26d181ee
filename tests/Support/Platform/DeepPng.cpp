/*
 * Lays out the generated samples as big-endian rows and has libpng encode them straight into a
 * byte vector, without a file on disk.
 */
#include "Support/Platform/DeepPng.h"

#include <png.h>

#include <vector>

namespace Testing {

Platform::Bytes DeepPng::Encode() const {
    // Indexed by the count of channels, which starts at 1, so entry 0 is only a filler.
    static constexpr int COLOR_TYPES[] = {0, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                          PNG_COLOR_TYPE_RGB_ALPHA};
    // In bytes: an Rgb row takes 13 * 3 * 2 = 78, and the picture 858.
    const std::size_t rowSize = std::size_t(WIDTH) * colors * 2;
    std::vector<png_byte> samples;
    for (std::size_t i = 0; i < rowSize / 2 * HEIGHT; ++i)
        samples.insert(samples.end(), {png_byte(Sample(i) >> 8), png_byte(Sample(i))}); // Big-endian.
    // These point into samples, which must not grow from here on.
    std::vector<png_bytep> rows;
    for (int y = 0; y < HEIGHT; ++y)
        rows.push_back(&samples[y * rowSize]);

    Platform::Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp png, png_bytep data, std::size_t size) {
            auto& bytes = *static_cast<Platform::Bytes*>(png_get_io_ptr(png));
            bytes.insert(bytes.end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, WIDTH, HEIGHT, 16, COLOR_TYPES[colors],
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Must come before png_write_info, which writes the gAMA chunk ahead of the image data.
    if (gamma != 0)
        png_set_gAMA(png, info, gamma);
    png_write_info(png, info);
    png_write_image(png, rows.data()); // Takes the whole image once for each pass.
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace Testing
