/*
 * Takes meshes and path sets through their stored form and checks what comes back. The mesh tests
 * start from one small mesh, which is turned into a record, stored as JSON or damaged by hand, and
 * rebuilt with ToMesh. The rebuilding is where a damaged record is refused.
 */
#include "Foundation/Geometry/MeshGeometry/Serialization/SerializableMesh.h"
#include "Foundation/Geometry/MeshGeometry/Serialization/SerializablePathSet.h"
#include "Platform/Storage/Json.h"
#include "Shapes.h"

#include <gmock/gmock.h>

namespace Geometry::MeshGeometry::Serialization {
namespace {

using Testing::Square;

// Four vertices and nine indices; the sub-mesh sizes count indices, so 6 and 3 stand for two
// triangles and one.
Platform::Mesh TwoSubMeshes() {
    return {.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
            .triangles = {0, 1, 2, 0, 2, 3, 3, 2, 1},
            .subMeshSizes = {6, 3}};
}

TEST(SerializableMesh, SurvivesStorageWithItsSubMeshes) {
    Platform::Mesh source = TwoSubMeshes();
    const Platform::Mesh mesh =
        Platform::FromJson<SerializableMesh>(Platform::ToJson(SerializableMesh(source))).ToMesh();
    EXPECT_EQ(mesh.vertices, source.vertices);
    EXPECT_EQ(mesh.triangles, source.triangles);
    EXPECT_EQ(mesh.subMeshSizes, source.subMeshSizes);
    EXPECT_TRUE(mesh.uv.empty());

    source.subMeshSizes.clear();
    // Without sizes the whole index list becomes one sub-mesh.
    EXPECT_THAT(SerializableMesh(source).subMeshes, testing::ElementsAre(9));
}

TEST(SerializableMesh, DamagedRecordsAreRefused) {
    // Sizes must not be negative, must divide by three and must add up to the nine indices. 12 and
    // -3 add up, but one is negative; 5 and 4 add up, but split a triangle; the INT_MAX pair would
    // overflow an int sum. Indices must lie in 0 to 3, and uv, when present, needs one entry per
    // vertex.
    const std::function<void(SerializableMesh&)> damages[] = {
        [](auto& mesh) { mesh.subMeshes = {12, -3}; },
        [](auto& mesh) { mesh.subMeshes = {6, 6}; },
        [](auto& mesh) { mesh.subMeshes = {5, 4}; },
        [](auto& mesh) { mesh.subMeshes = {INT_MAX - 1, INT_MAX - 1, 9}; },
        [](auto& mesh) { mesh.triangles[8] = 4; },
        [](auto& mesh) { mesh.triangles[0] = -1; },
        [](auto& mesh) { mesh.uv.resize(3); },
    };
    for (const auto& damage : damages) {
        SerializableMesh record(TwoSubMeshes());
        damage(record);
        EXPECT_THROW((void)record.ToMesh(), Platform::DataError) << Platform::ToJson(record);
    }
}

TEST(SerializablePathSet, FindsByStoredIdInItsOwnOrder) {
    const SerializablePathSet set({Square({0, 0}, 1), Square({0, 0}, 2), Square({0, 0}, 3)});
    // The answer follows the order of the set, holds a path once however often it is asked for,
    // and skips the unknown 9.
    EXPECT_THAT(set.GetPaths({2, 0, 2, 9}), testing::ElementsAre(Square({0, 0}, 1), Square({0, 0}, 3)));
    EXPECT_THROW((void)set.GetPath(3), std::out_of_range);

    const auto loaded = Platform::FromJson<SerializablePathSet>(R"({"paths":[{"ID":5,"vertices":[{"x":1,"y":2}]}]})");
    EXPECT_THAT(loaded.GetPaths({5}), testing::ElementsAre(Testing::Outline{{1, 2}}));
    EXPECT_THAT(loaded.GetPaths({0}), testing::IsEmpty());
    // GetPath goes by position, so 0 finds the path whose stored ID is 5.
    EXPECT_EQ(loaded.GetPath(0), loaded.AsList().at(0));
}

} // namespace
} // namespace Geometry::MeshGeometry::Serialization
