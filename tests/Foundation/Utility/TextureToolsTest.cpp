/*
 * Tests power-of-two arithmetic, pixel operations on textures and the packing of many textures
 * into one. Most cases use tiny single-coloured textures, so that expected pixels can be worked
 * out by hand. The packing tests place textures on a shared sheet and check positions, sheet size
 * and overlap.
 */
#include "Foundation/Utility/Extensions/NumericUtilities.h"
#include "Foundation/Utility/Extensions/Texture2DExtensions.h"
#include "Foundation/Utility/Random/RandomSource.h"
#include "Foundation/Utility/TexturePacker.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"

#include <gmock/gmock.h>

namespace Utility::Extensions {
namespace {

using Platform::Color32;
using Platform::GpuTexture;
using Platform::Vec2i;

constexpr Color32 RED(200, 0, 0), BLUE(0, 0, 200);

std::shared_ptr<GpuTexture> Plain(int width, int height, Color32 color = RED) {
    return std::make_shared<GpuTexture>(Platform::Bitmap(width, height, color));
}

TEST(NumericUtilities, PowersOfTwoAreExact) {
    // Zero and negative values give 1, an exact power stays as it is, and one more than 1 << 29
    // moves up to 1 << 30.
    for (const auto& [value, power] : {std::pair(-3, 1), {0, 1}, {5, 8}, {1 << 29, 1 << 29}, {(1 << 29) + 1, 1 << 30}})
        EXPECT_EQ(NumericUtilities::CeilToPOT(value), power);
    // The next power would be 2^31, which does not fit in an int.
    EXPECT_THROW(NumericUtilities::CeilToPOT(INT_MAX), std::overflow_error);
    // 2000 rounds up to 2048 = 2^11; the odd exponent gives the width the extra factor, 2^6 by
    // 2^5.
    EXPECT_EQ(NumericUtilities::CeilToPOTRect(2000), Vec2i(64, 32));
}

TEST(TextureOperations, StickersCountRowsFromTheBottomAndMustFit) {
    GpuTexture texture(3, 2);
    const auto revision = texture.Revision();
    // With false as the last argument the pixels change but the revision does not; the Stick call
    // below passes true and moves it on.
    Texture2DExtensions::Fill(texture, RED, false);
    EXPECT_EQ(texture.Revision(), revision);
    Texture2DExtensions::Stick(texture, *Plain(2, 1, BLUE), {1, 1}, true);
    EXPECT_NE(texture.Revision(), revision);

    // The sticker covers x 1 to 2 in row 1, which is index 1 * 3 + 1 = 4 and 5. The list therefore
    // starts with the bottom row.
    EXPECT_THAT(texture.Pixels().pixels, testing::ElementsAre(RED, RED, RED, RED, BLUE, BLUE));
    EXPECT_THAT(Texture2DExtensions::GetColors(texture),
                testing::ElementsAre(Platform::Color(RED), Platform::Color(BLUE)));
    // The offset 2 plus the width 2 exceeds the texture's width of 3.
    EXPECT_THROW(Texture2DExtensions::Stick(texture, *Plain(2, 1), {2, 1}, true), std::out_of_range);
}

TEST(TextureOperations, NewTexturesFollowTheirSource) {
    const auto source = Plain(4, 1);
    source->EditPixels().At(0, 0) = BLUE;

    const auto large = Texture2DExtensions::Upscale(*source, 3);
    EXPECT_EQ(large->Size(), Vec2i(12, 3));
    // Each source pixel becomes a 3 by 3 block, so (2, 2) is the last blue pixel and x = 3 starts
    // the red.
    EXPECT_EQ(large->Pixels().At(2, 2), BLUE);
    EXPECT_EQ(large->Pixels().At(3, 0), RED);
    // The average of one blue and three red pixels: 3 * 200 / 4 = 150 red and 200 / 4 = 50 blue.
    EXPECT_THAT(Texture2DExtensions::Rescale(*source, 1, 1)->Pixels().pixels,
                testing::ElementsAre(Color32(150, 0, 50)));
    // Both colours turn into grey 200, so the brightest channel counts and not the mean of the
    // three.
    EXPECT_THAT(Texture2DExtensions::Desaturate(*source, 0)->Pixels().pixels, testing::Each(Color32(200, 200, 200)));
    EXPECT_EQ(Texture2DExtensions::Copy(*source)->Pixels(), source->Pixels());
    EXPECT_EQ(Texture2DExtensions::ToSprite(large)->rect, (Platform::Rect{0, 0, 12, 3}));
}

TEST(TexturePacker, FillsRowsAndGrowsWidthFirst) {
    const auto tile = Plain(32, 32);
    EXPECT_THAT(TexturePacker::Pack({tile, tile, tile, tile}).positions,
                testing::ElementsAre(Vec2i(0, 0), Vec2i(32, 0), Vec2i(0, 32), Vec2i(32, 32)));
    // A width of 100 needs 128. The height of 64 fits doubling in turn, width first: 32x32, 64x32,
    // 64x64, 128x64.
    EXPECT_EQ(TexturePacker::Pack({Plain(100, 10)}).texture->Size(), Vec2i(128, 64));
    EXPECT_EQ(TexturePacker::Pack({}).texture->Size(), Vec2i(1, 1));
}

TEST(TexturePacker, NoTextureCoversAnother) {
    Random::RandomSource random(5);
    std::vector<std::shared_ptr<GpuTexture>> textures;
    // The index goes into the red channel, giving each texture a colour of its own by which it can
    // be found on the sheet.
    for (std::uint8_t i = 0; i < 40; ++i)
        textures.push_back(Plain(1 + random.Next(60), 1 + random.Next(20), {i, 0, 0}));

    const auto [atlas, positions] = TexturePacker::Pack(textures);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Color32 color = textures[i]->Pixels().At(0, 0);
        EXPECT_EQ(atlas->Pixels().At(positions[i].x, positions[i].y), color);
        // A texture covered even in part would have fewer pixels of its colour than its source.
        // For index 0 the count also fails if free space is filled with that same colour.
        EXPECT_EQ(std::ranges::count(atlas->Pixels().pixels, color), std::ssize(textures[i]->Pixels().pixels));
    }
}

} // namespace
} // namespace Utility::Extensions
