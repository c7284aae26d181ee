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

/// Each point joined to one nearly opposite, so that every edge crosses most of the others.
Outline Star(int points) {
    Outline star;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * Platform::PI * float(i * (points / 2 - 1) % points) / float(points);
        star.push_back(Vec2(std::cos(angle), std::sin(angle)) * 500.0f);
    }
    return star;
}

Outline RandomWalk(int points) {
    Utility::Random::RandomSource random(5);
    Outline walk = {{0, 0}};
    while (int(walk.size()) < points) {
        const float angle = 2 * Platform::PI * float(random.NextDouble());
        walk.push_back(walk.back() + Vec2(std::cos(angle), std::sin(angle)));
    }
    return walk;
}

/// Teeth that each span the whole width, side by side: no edge crosses another.
Outline Comb(int teeth) {
    Outline comb = {{-1, 0}};
    for (int i = 0; i < teeth; ++i)
        comb.insert(comb.end(),
                    {{1000, float(2 * i)}, {1000, float(2 * i + 1)}, {0, float(2 * i + 1)}, {0, float(2 * i + 2)}});
    comb.push_back({-1, float(2 * teeth)});
    return comb;
}

TEST(MeshUtils, OutlinesTooTangledToFillInTimeAreRefusedAtOnce) {
    const std::pair<const char*, Outline> cases[] = {
        {"500-point star", Star(500)},
        {"2,000-point star", Star(2000)},
        {"600,000-point scribble", RandomWalk(600'000)},
        {"comb of 20,000 long teeth", Comb(20'000)},
        // Rounded to floats, it wavers in x hundreds of times.
        {"600,000-point flower", Testing::Flower(1000, 600'000)},
    };
    for (const auto& [name, outline] : cases) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { MeshUtils::BuildMesh({outline}, {1, 1}, false); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("to be filled")));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    // Smaller or in better order, they are filled.
    const Outline flower = Testing::Flower(1000, 100'000);
    EXPECT_NEAR(FilledArea({flower}), SignedArea(flower), 1);
    EXPECT_GT(FilledArea({Star(101)}), 0);
    EXPECT_NEAR(FilledArea({Comb(2000)}), 2000 * 1000 + 2 * 2000, 1e-3);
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
