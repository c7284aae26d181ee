/*
 * Checks how a texture is sampled between its pixels and how a mesh cuts its index list into
 * consecutive parts.
 */
#include "Platform/Graphics/Texture.h"

#include "Platform/Graphics/Mesh.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Platform {
namespace {

TEST(TextureSampling, BlendsPixelCentresFromTheBottomRowAndObeysTheWrapMode) {
    Texture texture(2, 2);
    // Only the bottom left pixel is red, and its centre lies at uv 0.25, 0.25. The middle of the
    // texture takes a quarter from each pixel, and u = 0 under Repeat lies halfway to the wrapped
    // neighbour, hence 0.5.
    texture.EditPixels().At(0, 0).r = 255;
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

TEST(SubMeshes, FollowOneAnotherAndStayInsideTheTriangles) {
    // The sizes add up to 12 but there are nine indices. Part 1 starts at 6 and fits, part 2 would
    // start at 9, and part 3 has no size at all.
    const Mesh mesh{.triangles = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .subMeshSizes = {6, 3, 3}};
    EXPECT_THAT(std::vector(mesh.SubMesh(1).begin(), mesh.SubMesh(1).end()), testing::ElementsAre(6, 7, 8));
    EXPECT_THROW(std::ignore = mesh.SubMesh(2), std::out_of_range);
    EXPECT_THROW(std::ignore = mesh.SubMesh(3), std::out_of_range);
}

} // namespace
} // namespace Platform
