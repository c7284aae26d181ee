/*
 * Samples a 2 by 2 texture with a single red pixel and compares the blended red with values worked
 * out by hand for both wrap modes.
 */
#include "Platform/Assets/GpuTexture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Platform {
namespace {

TEST(TextureSampling, BlendsPixelCentresFromTheBottomRowAndObeysTheWrapMode) {
    GpuTexture texture(2, 2);
    texture.EditPixels().At(0, 0).r = 255;
    // The red pixel's centre is uv (0.25, 0.25). The middle mixes four pixels, so 1/4; with
    // Repeat, u = 0 lies halfway between column 0 and the wrapped column 1, so 0.5. NaN counts as
    // the lower edge.
    const struct {
        TextureWrap wrap;
        Vec2 uv;
        float red;
    } rows[] = {
        {TextureWrap::Clamp, {0.25f, 0.25f}, 1},   {TextureWrap::Clamp, {0.25f, 0.75f}, 0},
        {TextureWrap::Clamp, {0.5f, 0.5f}, 0.25f}, {TextureWrap::Clamp, {-3, 0}, 1},
        {TextureWrap::Clamp, {NAN, NAN}, 1},       {TextureWrap::Repeat, {0, 0.25f}, 0.5f},
        {TextureWrap::Repeat, {-0.75f, 3.25f}, 1},
    };
    for (const auto& [wrap, uv, red] : rows) {
        texture.SetWrap(wrap);
        EXPECT_FLOAT_EQ(texture.SampleBilinear(uv).r, red) << ToString(uv);
    }
}

} // namespace
} // namespace Platform
