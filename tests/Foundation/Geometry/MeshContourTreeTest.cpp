#include "Foundation/Geometry/MeshGeometry/MeshContourTree.h"

#include "Shapes.h"

#include <gmock/gmock.h>

namespace Geometry::MeshGeometry {
namespace {

using Testing::Square;

TEST(MeshContourTree, NestsOutlinesInWhateverOrderTheyCome) {
    const MeshContourTree tree({Square({2, 2}, 2), Square({0, 0}, 6), Square({10, 0}, 1), Square({1, 1}, 4)});
    EXPECT_EQ(tree.ToString(), "\n1\n\t3\n\t\t0\n\n2\n");
    EXPECT_EQ(tree.Levels(), 2);
    EXPECT_EQ(tree.FindParent(0), tree.FindById(3));
    EXPECT_EQ(tree.FindById(3)->Parent, 1);
    EXPECT_EQ(tree.FindAllEven().size(), 3u);
    EXPECT_THAT(tree.GetInnerFaces(), testing::ElementsAre(std::vector{0, 3}));
}

TEST(MeshContourTree, AnOutlineInTwoOverlappingOnesHasNoParent) {
    const MeshContourTree tree({Square({0, 0}, 6), Square({3, -3}, 6), Square({4, 1}, 1)});
    EXPECT_EQ(tree.FindById(2)->Level, 2);
    EXPECT_EQ(tree.FindById(2)->Parent, -1);
    EXPECT_THROW(MeshContourTree({Square({0, 0}, 1), Testing::Outline(1)}), std::out_of_range);
}

} // namespace
} // namespace Geometry::MeshGeometry
