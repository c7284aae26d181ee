/*
 * Exercises a pool that hands out components and takes them back for reuse. The factory in the
 * fixture names nodes by number and each item appends its name to a shared string on release, so
 * the order of releases can be read from that string.
 */
#include "Foundation/Utility/SimpleObjectPool.h"

#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

using Platform::Node;

struct PooledTile : Platform::Component, ISimpleObjectPoolItem {
    explicit PooledTile(std::string& released) : released(released) {}

    // The pool must call this before it deactivates the node, otherwise the check fails.
    void Release() override {
        EXPECT_TRUE(Owner().ActiveSelf());
        released += Owner().Name();
    }

    std::string& released;
};

class TilePool : public testing::Test {
protected:
    Testing::TestEngine engine;
    Node& container = Platform::Scene::Root().AddChild("Container");
    std::string released;
    SimpleObjectPool<PooledTile> pool{
        [this](Node& parent) -> Node& {
            // The count is read before the child is added, so the nodes are named "0", "1", "2"
            // and so on.
            return parent.AddChild(std::to_string(parent.ChildCount())).Add<PooledTile>(released).Owner();
        },
        &Platform::Instantiate<Platform::Template<>>};
};

TEST_F(TilePool, ReleasesLatestFirstAndReusesBeforeMaking) {
    PooledTile& first = pool.CreateItem(container);
    pool.CreateItem(container);
    pool.CreateItem(container);
    pool.ReleaseAll();
    EXPECT_EQ(released, "210");
    EXPECT_FALSE(first.Owner().ActiveSelf());

    // Node "0" was released last and is the first to be reused.
    EXPECT_EQ(&pool.CreateItem(container), &first);
    EXPECT_TRUE(first.Owner().ActiveSelf());
    EXPECT_EQ(container.ChildCount(), 3);
}

TEST_F(TilePool, NeverHandsOutANodeTwiceOrADestroyedOne) {
    PooledTile& tile = pool.CreateItem(container);
    pool.Release(tile);
    // A second release must not store the tile twice, or the two calls below would return the same
    // item.
    pool.Release(tile);
    EXPECT_NE(&pool.CreateItem(container), &pool.CreateItem(container));

    // One item is now back in the pool and one is still handed out, so destroying the children
    // hits both kinds. Neither may be touched by ReleaseAll or returned by CreateItem afterwards.
    pool.Release(tile);
    for (Node& child : container.Children())
        Platform::Destroy(child);
    engine.Step();
    pool.ReleaseAll();
    pool.CreateItem(container);
    EXPECT_EQ(container.ChildCount(), 1);
}

} // namespace
} // namespace Utility
