/*
 * Pins down the plane geometry helpers at inputs where a single comparison decides the answer. The
 * cases cover rays through vertices and along edges, hits at the very end of a segment, and
 * repeated points. Results are compared exactly, so the numbers are chosen to come out without
 * rounding.
 */
#include "Foundation/Geometry/Planimetry.h"

#include "Foundation/Geometry/Stereometry.h"
#include "Shapes.h"

#include <gmock/gmock.h>

namespace Geometry {
namespace {

using Platform::Vec2;
using Testing::Outline;
using Testing::Square;

TEST(Planimetry, ARayThroughAVertexCountsACrossingButNotATouch) {
    const Outline diamond{{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    // From (0, 0) the upward ray meets two edges in the top vertex and must count one crossing;
    // from (2, -1) it grazes the side vertex, which must leave the count even.
    const std::pair<Vec2, bool> cases[] = {{{0, 0}, true},   {{0, -3}, false},  {{0, 3}, false},
                                           {{2, -1}, false}, {{-2, -1}, false}, {{1, 1}, true}};
    for (const Vec2& offset : {Vec2(0, 0), Vec2(-100, 37)}) {
        Outline moved = diamond;
        for (Vec2& vertex : moved)
            vertex += offset;
        for (const auto& [point, inside] : cases)
            EXPECT_EQ(Planimetry::IsPointInPolygon(point + offset, moved), inside) << ToString(point);
    }
    EXPECT_FALSE(Planimetry::IsPointInPolygon({}, {}));
}

TEST(Planimetry, AHorizontalEdgeCountsFromItsOwnHeightDown) {
    for (const auto& [y, crosses] : {std::pair(0.0f, true), {1, true}, {1.0001f, false}})
        EXPECT_EQ(Planimetry::IsUpwardRayIntersects({0.3f, y}, {1000, 1}, {-1000, 1}), crosses) << y;
}

TEST(Planimetry, ARayIsASegmentAndReportsItsNearestHit) {
    const Outline square = Square({0, 0}, 2);
    EXPECT_EQ(Planimetry::TryToIntersectRayAndPolygon(square, {-1, 1}, {3, 1}), Vec2(0, 1));
    // The ray ends at its last argument: at x = 2 it just reaches the edge, at x = 1.5 it stops
    // short.
    EXPECT_EQ(Planimetry::TryToIntersectRayAndPolygon(square, {1, 1}, {2, 1}), Vec2(2, 1));
    EXPECT_FALSE(Planimetry::TryToIntersectRayAndPolygon(square, {1, 1}, {1.5f, 1}));
    // Overlapping segments on one line have no single meeting point and count as a miss.
    EXPECT_FALSE(Planimetry::TryToIntersectRayAndSegment({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_THROW(Planimetry::TryToIntersectRayAndPolygon({}, {}, {1, 1}), std::out_of_range);
}

TEST(Planimetry, NearestPointsStayOnTheirSegments) {
    EXPECT_EQ(Planimetry::NearestPointOnPolygon(Square({0, 0}, 2), {-1, 1}), Vec2(0, 1));
    // The repeated point makes an edge of length zero, which must not spoil the result by a
    // division.
    EXPECT_EQ(Planimetry::NearestPointOnPolygon(Outline{{0, 0}, {0, 0}, {2, 0}}, {5, 5}), Vec2(2, 0));
    // (-3, 4) lies before the start and is measured to (0, 0): 9 + 16 = 25. (5, 0) lies past the
    // end: 3 squared is 9.
    for (const auto& [point, squared] : {std::pair(Vec2(-3, 4), 25.0f), {{1, 2}, 4}, {{5, 0}, 9}})
        EXPECT_EQ(Stereometry::GetSegDistSq(point, {0, 0}, {2, 0}), squared);
    EXPECT_TRUE(Planimetry::IsLine({0, 0}, {1, 2}, {3, 6}));
    EXPECT_FALSE(Planimetry::IsLine({0, 0}, {1, 2}, {3, 7}));
}

} // namespace
} // namespace Geometry
