#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"

#include "Foundation/Geometry/Planimetry.h"
#include "Foundation/Utility/Random/RandomSource.h"
#include "Shapes.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Geometry::MeshGeometry {
namespace {

using Platform::Mesh;
using Platform::Vec2;
using Testing::Outline;
using Testing::Square;

double SignedArea(const Outline& outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::dvec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

std::vector<Outline> TrianglesOf(const Mesh& mesh) {
    std::vector<Outline> triangles(mesh.triangles.size() / 3);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
        triangles.at(i / 3).emplace_back(mesh.vertices.at(mesh.triangles[i]));
    return triangles;
}

double FilledArea(const MeshUtils::Contours& contours) {
    double area = 0;
    for (const Outline& triangle : TrianglesOf(MeshUtils::BuildMesh(contours, {1, 1}, false)))
        area += std::abs(SignedArea(triangle));
    return area;
}

TEST(MeshUtils, MeshesKeepTheEvenOddAreaOfTheirOutlines) {
    const Outline outer = Testing::Flower(10, 5000), inner = Testing::Flower(5, 3000);
    const std::tuple<const char*, MeshUtils::Contours, double> cases[] = {
        {"hole", {Square({0, 0}, 4), Square({1, 1}, 2)}, 12},
        {"reversed hole", {Square({0, 0}, 4), {{1, 1}, {1, 3}, {3, 3}, {3, 1}}}, 12},
        {"hole on the edge", {Square({0, 0}, 4), Square({0, 1}, 2)}, 12},
        {"overlap", {Square({0, 0}, 2), Square({1, 1}, 2)}, 6},
        {"shared edge and corner", {Square({0, 0}, 1), Square({1, 0}, 1), Square({2, 1}, 1)}, 3},
        {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},
        {"the same twice", {Square({0, 0}, 1), Square({0, 0}, 1)}, 0},
        {"repeated points", {{{0, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 2}, {0, 0}}}, 2},
        {"degenerate", {Outline(), Outline(1), Outline(5), {{0, 0}, {1, 1}, {2, 2}}}, 0},
        {"nothing", {}, 0},
        {"thousands of points", {outer, inner}, SignedArea(outer) - SignedArea(inner)},
    };
    for (const auto& [name, contours, area] : cases)
        EXPECT_NEAR(FilledArea(contours), area, 1e-4) << name;
    EXPECT_THROW(FilledArea({Square({0, 0}, 1), Square({std::nanf(""), 0}, 1)}), std::invalid_argument);
}

TEST(MeshUtils, ScribblesOnACoarseGridAreCoveredExactlyOnce) {
    Utility::Random::RandomSource random(3);
    for (int round = 0; round < 200; ++round) {
        Outline scribble;
        for (int i = 0; i < 20; ++i)
            scribble.push_back(Vec2{random.Next(6), random.Next(6)});
        const std::vector<Outline> triangles = TrianglesOf(MeshUtils::BuildMesh({scribble}, {1, 1}, false));

        for (int i = 0; i < 10; ++i) {
            const Vec2 point = Vec2{random.NextDouble(), random.NextDouble()} * 5.0f;
            const auto covers = [&](const Outline& outline) { return Planimetry::IsPointInPolygon(point, outline); };
            ASSERT_EQ(std::ranges::count_if(triangles, covers), covers(scribble)) << "round " << round;
        }
    }
}

TEST(MeshUtils, TextureCoordinatesColorsAndWinding) {
    Testing::TestEngine engine;
    Mesh mesh = MeshUtils::BuildMesh({Square({-5, -5}, 10)}, {10, 10}, true);
    EXPECT_THAT(engine.log.Lines(), testing::ElementsAre("X: -5 5 \t\t Y: -5 5"));
    EXPECT_THAT(mesh.uv, testing::UnorderedElementsAreArray(Square({0, 0}, 1)));
    EXPECT_EQ(MeshUtils::GetUVScale(mesh), Vec2(10, 10));

    const double area = SignedArea(TrianglesOf(mesh).back());
    MeshUtils::FlipTriangles(mesh);
    EXPECT_EQ(SignedArea(TrianglesOf(mesh).back()), -area);
    mesh.normals = {{0, 0, 1}};
    MeshUtils::FlipNormals(mesh);
    EXPECT_EQ(mesh.normals[0].z, -1);

    EXPECT_EQ(MeshUtils::BuildMesh({Square({0, 0}, 1)}, {1, 0, 0}).colors,
              std::vector(4, Platform::Color32(255, 0, 0)));
}

} // namespace
} // namespace Geometry::MeshGeometry
