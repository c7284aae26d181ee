/*
 * Checks that submeshes are consecutive runs of a mesh's indices and that a run beyond the end
 * throws.
 */
#include "Platform/Graphics/Mesh.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(SubMeshes, FollowOneAnotherAndStayInsideTheTriangles) {
    // The runs start at 0, 6 and 9; the third would need indices 9 to 11 of only nine.
    const Mesh mesh{.triangles = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .subMeshSizes = {6, 3, 3}};
    EXPECT_THAT(std::vector(mesh.SubMesh(1).begin(), mesh.SubMesh(1).end()), testing::ElementsAre(6, 7, 8));
    EXPECT_THROW(std::ignore = mesh.SubMesh(2), std::out_of_range);
    EXPECT_THROW(std::ignore = mesh.SubMesh(3), std::out_of_range);
}

} // namespace
} // namespace Platform
