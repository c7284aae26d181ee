/*
 * Checks point and circle queries against polygon colliders placed in a scene. A shape is a set of
 * closed paths in the space of its node, and queries see it where the node and its parents put it.
 * The tests change paths, transforms, activity and layers and query again straight away, without a
 * step. The last one compares the queries with a plain scan over all shapes.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <random>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists the corners clockwise with y pointing up, starting at the one with the lowest coordinates.
std::vector<Vec2> SquareAt(Vec2 corner, float side) {
    return {corner, corner + Vec2(0, side), corner + side, corner + Vec2(side, 0)};
}

// Gives each collider a node of its own under the parent, so tests can move or destroy it through
// Owner(). The reference is good only as long as that node lives.
PolygonCollider& AddCollider(const std::vector<std::vector<Vec2>>& paths, Node& parent = Scene::Root()) {
    auto& collider = parent.AddChild("Shape").Add<PolygonCollider>();
    collider.SetPaths(paths);
    return collider;
}

TEST(Physics, HolesAreNotHitButIslandsInThemAre) {
    Testing::TestEngine engine;
    // A point is inside when an odd number of paths surround it: one at (1, 5), two at (3, 5),
    // three at (5, 5). The empty path counts for nothing. From (3, 5) the nearest outlines, x = 2
    // and x = 4, are 1 away, so a radius of 0.9 misses and 1.1 hits.
    auto& shape = AddCollider({SquareAt({0, 0}, 10), {}, SquareAt({2, 2}, 6), SquareAt({4, 4}, 2)});

    EXPECT_THAT(Physics::OverlapPoint({1, 5}), ElementsAre(&shape));
    EXPECT_THAT(Physics::OverlapPoint({3, 5}), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({5, 5}), ElementsAre(&shape));
    EXPECT_THAT(Physics::OverlapCircle({3, 5}, 0.9f), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({3, 5}, 1.1f), ElementsAre(&shape));
}

TEST(Physics, AShapeCanChangeBetweenFewPointsAndMany) {
    Testing::TestEngine engine;
    auto& shape = AddCollider({SquareAt({0, 0}, 10)});
    // A square with a hole, a triangle, a pentagon and a plain square. The triangle reaches to x =
    // 11 so that its slanted edge passes below (5, 5) instead of through it.
    const std::vector<std::vector<std::vector<Vec2>>> shapes{
        {SquareAt({0, 0}, 10), SquareAt({2, 2}, 6)},
        {{{0, 0}, {0, 10}, {11, 10}}},
        {{{0, 0}, {0, 10}, {5, 12}, {10, 10}, {10, 0}}},
        {SquareAt({0, 0}, 10)},
    };
    for (const auto& paths : shapes) {
        shape.SetPaths(paths);
        ASSERT_EQ(shape.PathCount(), int(paths.size()));
        for (int index = 0; index < shape.PathCount(); ++index)
            EXPECT_THAT(shape.Path(index), testing::ElementsAreArray(paths[index]));
        // Only the shape with two paths has a hole at (5, 5), and only the triangle leaves out (9,
        // 1). The point (1, 5) lies in all four.
        EXPECT_EQ(Physics::OverlapPoint({5, 5}).empty(), paths.size() > 1);
        EXPECT_EQ(Physics::OverlapPoint({9, 1}).empty(), paths.front().size() == 3);
        EXPECT_FALSE(Physics::OverlapPoint({1, 5}).empty());
    }
    shape.SetPaths({});
    EXPECT_EQ(shape.PathCount(), 0);
    EXPECT_TRUE(Physics::OverlapPoint({1, 5}).empty());
}

TEST(Physics, FourCornersNeedNotFillTheirBox) {
    Testing::TestEngine engine;
    // The outline crosses itself at (1, 1) and leaves a triangle on the left and one on the right.
    // The point (1, 1.3) is in the box but above the crossing, so it belongs to neither.
    AddCollider({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}});
    auto& turned = AddCollider({SquareAt({-1, -1}, 2)});
    // Turned by 45 degrees, the square reaches about 1.41 along the axes, so (-1.3, 0) is inside
    // although it lies outside the unturned square.
    turned.Owner().SetLocalRotation(45);

    EXPECT_THAT(Physics::OverlapPoint({1, 1.3f}), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({-1.3f, 0}), ElementsAre(&turned));
}

TEST(Physics, EveryPointOfATilingHasOneOwner) {
    Testing::TestEngine engine;
    for (int x = -2; x < 2; ++x)
        for (int y = -2; y < 2; ++y)
            AddCollider({SquareAt(Vec2(x, y), 1)});

    // Half steps land on edges and corners as well as in the middle of the squares. The point (0,
    // 0) is a corner of four of them and must still be found once.
    for (float x = -2; x < 2; x += 0.5f)
        for (float y = -2; y < 2; y += 0.5f)
            EXPECT_EQ(Physics::OverlapPoint({x, y}).size(), 1u) << x << ", " << y;
}

TEST(Physics, ALimitDropsTheFarthestAndNeverTheOneUnderTheCentre) {
    Testing::TestEngine engine;
    // Added from far to near, so the order of the results cannot come from the order of creation.
    auto& far = AddCollider({SquareAt({5, 0}, 1)});
    auto& near = AddCollider({SquareAt({2, 0}, 1)});
    auto& under = AddCollider({SquareAt({0, 0}, 1)});

    EXPECT_THAT(Physics::OverlapCircle({0.5f, 0.5f}, 10), ElementsAre(&under, &near, &far));
    // The square of this radius is too large for a float. The limit must still keep the shape
    // around the centre and the one 1.5 away, and drop the one 4.5 away.
    EXPECT_THAT(Physics::OverlapCircle({0.5f, 0.5f}, 1e30f, 2), ElementsAre(&under, &near));
}

TEST(Physics, QueriesFollowEveryChangeAtOnce) {
    Testing::TestEngine engine;
    Node& parent = Scene::Root().AddChild("Picture");
    auto& shape = AddCollider({SquareAt({0, 0}, 1)}, parent);
    const auto hit = [](Vec2 point) { return !Physics::OverlapPoint(point).empty(); };
    EXPECT_TRUE(hit({0.5f, 0.5f}));

    // Moves twice, with a query after each move, so that a position remembered from the first
    // query or the first move would be caught.
    for (const float x : {50.0f, 100.0f}) {
        parent.SetLocalPosition(Vec2(x, 0));
        EXPECT_TRUE(hit({x + 0.5f, 0.5f}));
    }
    EXPECT_FALSE(hit({0.5f, 0.5f}));

    parent.SetLocalScale({2, 2});
    shape.SetPaths({SquareAt({0, 0}, 10)});
    // The shape now spans 100 to 120. With the scale alone it would end at 102 and with the new
    // path alone at 110, so this point is hit only if both changes count.
    const Vec2 point(119, 19);
    EXPECT_TRUE(hit(point));
    EXPECT_EQ(shape.WorldBounds(), Bounds::FromMinMax({100, 0, 0}, {120, 20, 0}));

    parent.SetActive(false);
    EXPECT_FALSE(hit(point));
    parent.SetActive(true);
    EXPECT_TRUE(hit(point));

    shape.Owner().SetLayer(Physics::IGNORED_LAYER);
    EXPECT_FALSE(hit(point));
    // The ignored layer is left out by the default mask only; a mask with every bit set still
    // finds the shape.
    EXPECT_THAT(Physics::OverlapPoint(point, ~0u), ElementsAre(&shape));

    Destroy(parent);
    engine.Step();
    EXPECT_THAT(Physics::OverlapPoint(point, ~0u), IsEmpty());
}

TEST(Physics, PointsThatAreNotFiniteHitNothing) {
    Testing::TestEngine engine;
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    // Shapes with a NaN or infinite corner must neither be hit nor disturb the search for the
    // shape with finite corners.
    AddCollider({SquareAt({nan, 0}, 1)});
    AddCollider({SquareAt({0, 0}, infinity)});
    auto& sound = AddCollider({SquareAt({0, 0}, 1)});

    EXPECT_THAT(Physics::OverlapPoint({0.5f, 0.5f}), ElementsAre(&sound));
    EXPECT_THAT(Physics::OverlapCircle({nan, 0}, 1), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({0, 0}, nan), IsEmpty());
}

TEST(Physics, TheIndexAgreesWithAScanOfShapesOfAllSizes) {
    Testing::TestEngine engine;
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto coordinate = [&] { return float(random() % 4000) / 100 - 20; };
    // Lengths run from 2^-6, about 0.016, to 2^4.9, about 30, spread evenly over the powers of two
    // so that small and large shapes are equally common.
    const auto length = [&] { return std::exp2(float(random() % 110) / 10 - 6); };
    std::vector<PolygonCollider*> all;
    for (int i = 0; i < 300; ++i)
        all.push_back(&AddCollider({SquareAt({coordinate(), coordinate()}, length())}));

    for (int i = 0; i < 200; ++i) {
        // One shape changes before every query, so the index must keep up with changes and not
        // just be right once.
        all[random() % all.size()]->SetPaths({SquareAt({coordinate(), coordinate()}, length())});
        const Vec2 center{coordinate(), coordinate()};
        const float radius = length();
        std::vector<PolygonCollider*> expected = all;
        // Expected are the shapes that contain the centre or whose outline comes within the
        // radius. They stay in order of creation, and the results are sorted by instance id to
        // match, which relies on ids growing with each new collider.
        std::erase_if(expected, [&](auto* shape) {
            return !shape->Contains(center) && shape->DistanceToOutline(center) > radius;
        });

        std::vector<PolygonCollider*> found = Physics::OverlapCircle(center, radius);
        std::ranges::sort(found, {}, &PolygonCollider::InstanceId);
        ASSERT_EQ(found, expected);
    }
}

} // namespace
} // namespace Platform
