#include "Foundation/Geometry/GridWalk.h"

#include <gmock/gmock.h>

#include <limits>

namespace Geometry {
namespace {

using namespace testing;
using Platform::Vec2;
using Platform::Vec2i;
using Cells = std::vector<Vec2i>;

TEST(GridWalk, SegmentGivesEveryCellItCrossesInOrderAndNoOther) {
    struct Case {
        Vec2 from, to;
        Cells cells;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.7f, 0.2f}, {{0, 0}}},
        {{0.5f, 0.5f}, {3.5f, 0.5f}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{3.5f, 0.5f}, {0.5f, 0.5f}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {{0.5f, 3.9f}, {0.5f, 1.1f}, {{0, 3}, {0, 2}, {0, 1}}},
        // Rises through y = 1 at x = 2.9.
        {{0.5f, 0.2f}, {3.5f, 1.2f}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}},
        {{3.5f, 1.2f}, {0.5f, 0.2f}, {{3, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        // Steep, and falling to the left: through x = 1 at y = 2.5.
        {{1.25f, 3.5f}, {0.75f, 1.5f}, {{1, 3}, {1, 2}, {0, 2}, {0, 1}}},
        // Exactly through the corner (1, 1).
        {{0.5f, 0.5f}, {1.5f, 1.5f}, {{0, 0}, {1, 0}, {1, 1}}},
    };
    for (const auto& [from, to, cells] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(from, to)));
        EXPECT_EQ(CellsOnSegment(from, to, {4, 4}), cells);
    }
}

TEST(GridWalk, WhatLiesOutsideTheGridIsLeftOut) {
    const Vec2 nowhere(std::numeric_limits<float>::quiet_NaN(), 0);
    const float far = 1e7f;
    const std::pair<std::pair<Vec2, Vec2>, Cells> cases[] = {
        {{{-2, 0.5f}, {1.5f, 0.5f}}, {{0, 0}, {1, 0}}},
        {{{0.5f, 0.5f}, {9, 0.5f}}, {{0, 0}, {1, 0}}},
        {{{-far, 0.5f}, {far, 0.5f}}, {{0, 0}, {1, 0}}},
        {{{2, 0.5f}, {2, 0.7f}}, {{1, 0}}}, // On the far edge.
        {{{-1, -1}, {-1, 5}}, {}},
        {{{-1, 0.5f}, {0.5f, 2}}, {}}, // Past the corner.
        {{nowhere, {0.5f, 0.5f}}, {}},
    };
    for (const auto& [segment, cells] : cases) {
        SCOPED_TRACE(testing::PrintToString(segment));
        EXPECT_EQ(CellsOnSegment(segment.first, segment.second, {2, 1}), cells);
    }
    EXPECT_THAT(CellsOnSegment({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}), IsEmpty());
}

} // namespace
} // namespace Geometry
