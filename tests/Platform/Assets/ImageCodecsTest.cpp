/*
 * Checks decoding and encoding of PNG and JPEG: row order, exact or approximate colours, damaged
 * input and limits on size. Bitmaps keep their bottom row first while both file formats start at
 * the top, so several tests use pictures whose halves differ. Unusable input to the decoder gives
 * an empty result, while encoding an empty bitmap throws. Interlaced 16-bit files and tiny files
 * that unpack to huge pictures come from test helpers.
 */
#include "Platform/Assets/ImageCodecs.h"

#include "Platform/Storage/Encoding.h"
#include "Platform/Storage/Value.h"
#include "Support/Platform/DeepPng.h"
#include "Support/Platform/ImageBomb.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace testing;

// The seed is fixed, so each run gets the same noise. The arithmetic is unsigned and may wrap;
// colour comes from the upper 24 bits of the state and alpha from the lowest 8, so translucent
// pixels occur too.
Bitmap NoisyBitmap(int width, int height) {
    Bitmap bitmap(width, height);
    std::uint32_t state = 1;
    for (Color32& pixel : bitmap.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = Color32::Rgb(state >> 8);
        pixel.a = std::uint8_t(state);
    }
    return bitmap;
}

TEST(ImageCodecs, PngOfAnotherWriterHasItsTopRowLastAndOursKeepsEveryByte) {
    const auto redOverBlue =
        FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADUlEQVR4nGP4zwAC/wEIAAH/2ZC7NQAAAABJRU5ErkJggg==");
    // The blue bottom row comes first in the bitmap, though the file stores it last.
    EXPECT_THAT(DecodeImage(*redOverBlue)->pixels, ElementsAre(Color32(0, 0, 255), Color32(255, 0, 0)));

    const Bitmap noise = NoisyBitmap(13, 7);
    EXPECT_EQ(DecodeImage(EncodePng(noise)), noise);
}

TEST(ImageCodecs, JpegIsStoredUpright) {
    Bitmap redOverBlue(16, 32, {0, 0, 255});
    // Skips 16 rows of 16 pixels, so rows 16 to 31, the upper half, become red.
    std::ranges::fill(std::span(redOverBlue.pixels).subspan(16 * 16), Color32(255, 0, 0));
    Bytes jpeg = EncodeJpeg(redOverBlue, 90);
    // JPEG is lossy, so the colours get some tolerance; alpha is not stored and must come out as
    // 255.
    const auto isRed = AllOf(Field(&Color32::r, Gt(245)), Field(&Color32::b, Lt(10)), Field(&Color32::a, 255));
    EXPECT_THAT(DecodeImage(jpeg)->At(3, 31), isRed);
    EXPECT_THAT(DecodeImage(jpeg)->At(3, 0), Not(isRed));

    // A file starts at the top, so with its stated height halved only the upper color is left.
    jpeg[AsText(jpeg).find("\xFF\xC0") + 6] = 16;
    EXPECT_THAT(DecodeImage(jpeg)->pixels, AllOf(SizeIs(16 * 16), Each(isRed)));
}

TEST(ImageCodecs, TruncatedOversizedOrForeignDataIsNoImage) {
    // Noise hardly compresses, so the files are long and half of one surely lacks pixels. The
    // other cuts leave nothing, part of the signature, or little more than a header.
    const Bitmap noise = NoisyBitmap(300, 300);
    for (const Bytes& file : {EncodePng(noise), EncodeJpeg(noise)}) {
        ASSERT_TRUE(DecodeImage(file));
        for (std::size_t size : {std::size_t(0), std::size_t(4), std::size_t(40), file.size() / 2})
            EXPECT_FALSE(DecodeImage(ByteView(file).first(size))) << size;
    }
    // One pixel over the limit: the encoders still write it, so the refusal comes from the
    // decoder.
    const Bitmap tooWide(MAX_IMAGE_SIDE + 1, 1);
    EXPECT_FALSE(DecodeImage(EncodePng(tooWide)));
    EXPECT_FALSE(DecodeImage(EncodeJpeg(tooWide)));
    EXPECT_FALSE(DecodeImage(AsBytes("<html>")));
    EXPECT_THROW(EncodePng({}), DataError);
    EXPECT_THROW(EncodeJpeg({}), DataError);
}

TEST(ImageCodecs, InterlacedPngOf16BitsGivesThePixelsOfItsPlainTwin) {
    using Testing::DeepPng;
    const DeepPng cases[] = {
        {.colors = DeepPng::Gray}, {.colors = DeepPng::GrayAlpha},         {.colors = DeepPng::Rgb},
        {.colors = DeepPng::Rgba}, {.colors = DeepPng::Rgb, .gamma = 1.0},
    };
    // Taken by value, so the interlaced flag can be set on the copy after the plain file has been
    // encoded.
    for (DeepPng png : cases) {
        SCOPED_TRACE(testing::Message() << png.colors << " channels, gamma " << png.gamma);
        const auto plain = DecodeImage(png.Encode());
        png.interlaced = true;
        const auto interlaced = DecodeImage(png.Encode());
        ASSERT_TRUE(plain && interlaced);
        EXPECT_EQ(interlaced->pixels, plain->pixels);
    }

    // And the twin is right: each sample becomes the nearest 8-bit value.
    const Bitmap plain = *DecodeImage(DeepPng{.colors = DeepPng::Rgb}.Encode());
    for (int y = 0; y < DeepPng::HEIGHT; ++y)
        for (int x = 0; x < DeepPng::WIDTH; ++x) {
            // The samples count rows from the top and the bitmap from the bottom, hence the
            // flipped y.
            const Color32 pixel = plain.At(x, DeepPng::HEIGHT - 1 - y);
            const std::size_t first = (std::size_t(y) * DeepPng::WIDTH + x) * 3;
            // Dividing by 257 maps 65535 to 255. The nearest whole number is at most 0.5 away, and
            // 0.51 leaves room for rounding in the comparison.
            const auto near = [&](int channel) { return DoubleNear(DeepPng::Sample(first + channel) / 257.0, 0.51); };
            EXPECT_THAT(std::vector<double>({double(pixel.r), double(pixel.g), double(pixel.b), double(pixel.a)}),
                        ElementsAre(near(0), near(1), near(2), 255))
                << x << ", " << y;
        }
}

TEST(ImageCodecs, ImageBeyondItsBudgetIsScaledDownAsAJpegAndOtherwiseRefused) {
    const Bitmap wide(4000, 40, {200, 100, 50});
    const Bytes png = EncodePng(wide), jpeg = EncodeJpeg(wide, 90);
    struct Row {
        int maxSide;
        std::optional<std::pair<int, int>> pngSize, jpegSize;
    };
    // A JPEG can be decoded at 1/2, 1/4 or 1/8 of its size, and the largest that fits is taken: a
    // limit of 3999 gives 2000, and 600 gives 500. At 499 even 1/8 is too wide, so it is refused.
    // A PNG has no such steps and is refused as soon as it exceeds the limit.
    const Row rows[] = {{4000, {{4000, 40}}, {{4000, 40}}},
                        {3999, std::nullopt, {{2000, 20}}},
                        {1000, std::nullopt, {{1000, 10}}},
                        {600, std::nullopt, {{500, 5}}},
                        {499, std::nullopt, std::nullopt}};
    const auto sizeOf = [](const std::optional<Bitmap>& bitmap) {
        return bitmap ? std::optional(std::pair(bitmap->width, bitmap->height)) : std::nullopt;
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sizeOf(DecodeImage(png, row.maxSide)), row.pngSize) << row.maxSide;
        EXPECT_EQ(sizeOf(DecodeImage(jpeg, row.maxSide)), row.jpegSize) << row.maxSide;
    }
    EXPECT_THAT(DecodeImage(jpeg, 1000)->At(500, 5), AllOf(Field(&Color32::r, Gt(190)), Field(&Color32::b, Lt(60))));

    // A small picture from the same helper decodes properly, so the refusal of the large one below
    // is due to its size and not to a malformed file. The check for under 2 MiB shows that the
    // file's length gives no warning.
    EXPECT_EQ(DecodeImage(Testing::ImageBomb(300, 200)), Bitmap(300, 200, Color32(0, 0, 0, 0)));
    const Bytes bomb = Testing::ImageBomb(MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
    EXPECT_LT(bomb.size(), 2u << 20);
    EXPECT_FALSE(DecodeImage(bomb, 2048));
}

} // namespace
} // namespace Platform
