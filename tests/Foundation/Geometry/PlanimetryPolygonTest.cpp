/*
 * Checks polygons built from a collider: their rings, the pole of inaccessibility and the squared
 * distance to the nearest edge. Of loads the paths into the shared collider and builds the polygon
 * from it, and Pole hands that polygon to the search. The collider keeps the latest paths, so a
 * test can let it judge the pole it has just received.
 */
#include "Foundation/Geometry/PlanimetryPolygon.h"

#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Scene/Scene.h"
#include "Shapes.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Geometry {
namespace {

using Platform::Vec2;
using Testing::Outline;
using Testing::Square;

class PolygonOfCollider : public testing::Test {
protected:
    Polygon Of(const std::vector<Outline>& paths) {
        collider.SetPaths(paths);
        return Polygon(collider);
    }

    Vec2 Pole(const std::vector<Outline>& paths, float precision = 0.04f) {
        return PlanimetryPolygon::GetPointOfInaccessibility(Of(paths), precision);
    }

    Testing::TestEngine engine;
    Platform::PolygonCollider& collider = Platform::Scene::Root().AddChild("Region").Add<Platform::PolygonCollider>();
};

TEST_F(PolygonOfCollider, HasARingForEachPath) {
    const Outline outer = Square({0, 0}, 9), hole{{1, 1}, {2, 1}, {1, 2}};
    const Polygon polygon = Of({outer, hole});
    EXPECT_TRUE(std::ranges::equal(polygon.Outer(), outer));
    ASSERT_EQ(polygon.Inners().size(), 1u);
    EXPECT_TRUE(std::ranges::equal(polygon.Inners()[0], hole));

    EXPECT_THROW(polygon.Outer()[-1], std::out_of_range);
    EXPECT_THROW(polygon.Outer()[4], std::out_of_range);
    EXPECT_THROW(Polygon(outer, {3, 2}), std::out_of_range);
}

TEST_F(PolygonOfCollider, ThePoleOfASquareIsItsCentreWhereverTheCentroidSnaps) {
    EXPECT_EQ(Pole({Square({0, 0}, 10)}), Vec2(5, 5));
    EXPECT_EQ(Pole({Square({0.25f, 0.25f}, 0.5f)}), Vec2(0.5f, 0.5f));
    // The true centroid (2.5, 1.5) comes back as (2, 2): halves go to the even neighbour.
    const auto centroid = PlanimetryPolygon::GetCentroidCell(Of({Square({2, 1}, 1)}));
    EXPECT_EQ(Vec2(centroid.X, centroid.Y), Vec2(2, 2));
}

TEST_F(PolygonOfCollider, ThePoleOfAHugeOutlineAvoidsItsHoleAndNoPointBeatsIt) {
    const std::vector<Outline> paths{Testing::Flower(10, 3000), Testing::Flower(5, 1000)};
    const Vec2 pole = Pole(paths);
    ASSERT_TRUE(collider.Contains(pole));

    const float room = collider.DistanceToOutline(pole);
    // The slack is the default precision of Pole, since the search may stop that far below the
    // best distance.
    for (float x = 0; x < 13; x += 1)
        for (float y = 0; y < 13; y += 1)
            EXPECT_TRUE(!collider.Contains({x, y}) || collider.DistanceToOutline({x, y}) <= room + 0.04f);
}

TEST_F(PolygonOfCollider, TheSearchEndsForSliversAndRefusesNonsense) {
    // Floats near 1000 lie about 0.00006 apart, more than the last height, so halving cells soon
    // stops moving x and the search must still end.
    for (const float height : {0.0f, 1e-30f, 1e-5f}) {
        const Vec2 pole = Pole({{{1000, 0}, {1002, 0}, {1002, height}, {1000, height}}});
        EXPECT_NEAR(pole.x, 1001, 1) << height;
    }
    EXPECT_THROW(Pole({Square({0, 0}, 1)}, 0), std::invalid_argument);
    EXPECT_THROW(Pole({}), std::out_of_range);
    EXPECT_THROW(Pole({Outline()}), std::out_of_range);
}

TEST_F(PolygonOfCollider, TheEdgeDistanceIsSquaredAndIncludesClosingEdges) {
    const Outline triangle{{0, 0}, {30, 0}, {0, 30}};
    // The closing edge from (0, 30) to (0, 0) is 3 away, hence 9; without it the slanted edge
    // would give 72.
    EXPECT_EQ(PlanimetryPolygon::GetNearestDistanceToPolygonEdge(Of({triangle}), {3, 15}), 9);
    // A ring of one point closes on itself and is 2 away, hence 4.
    EXPECT_EQ(PlanimetryPolygon::GetNearestDistanceToPolygonEdge(Of({triangle, {{5, 15}}}), {3, 15}), 4);
}

} // namespace
} // namespace Geometry
