#pragma once

#include "Platform/Runtime/Math.h"

#include <deque>
#include <string>
#include <vector>

namespace Geometry::MeshGeometry {

class MeshContourTree;

/// One outline of a MeshContourTree. At an odd level it is a hole in its parent.
struct MeshContour {
    [[nodiscard]] bool IsEven() const { return Level % 2 == 0; }
    [[nodiscard]] bool IsOdd() const { return !IsEven(); }
    /// Whether that outline is one of its children.
    [[nodiscard]] bool HasChildren(int id) const;
    /// Does nothing if there is no parent.
    void AppendTo(MeshContour* parent);
    /// A line for it and each outline below it, indented by level.
    [[nodiscard]] std::string ToString() const;

    const MeshContourTree& graph;
    int ID;
    std::vector<int> Children; ///< In the order in which they were linked.
    int Level;                 ///< How many other outlines contain it.
    int Parent = -1;
};

/// Sorts closed outlines by how they nest. An outline's id is its position in the list.
class MeshContourTree {
public:
    MeshContourTree() = default;
    /// An outline lies in another if its first point does, unless they share their first or their second point.
    /// Throws std::out_of_range for one of fewer than two points.
    explicit MeshContourTree(const std::vector<std::vector<Platform::Vec2>>& outlines);
    MeshContourTree(const MeshContourTree&) = delete;
    MeshContourTree& operator=(const MeshContourTree&) = delete;

    MeshContour& Add(int id, int level);
    /// The highest level present.
    [[nodiscard]] int Levels() const { return levels; }

    [[nodiscard]] const MeshContour* FindById(int id) const;
    [[nodiscard]] const MeshContour* FindParent(int childId) const;
    [[nodiscard]] std::vector<const MeshContour*> FindByLevel(int level) const;
    [[nodiscard]] std::vector<const MeshContour*> FindAllOdd() const;
    [[nodiscard]] std::vector<const MeshContour*> FindAllEven() const;

    /// For each hole, the ids of its children and then its own.
    [[nodiscard]] std::vector<std::vector<int>> GetInnerFaces() const;
    [[nodiscard]] std::string ToString() const;

private:
    std::deque<MeshContour> members;
    int levels = 0;
};

} // namespace Geometry::MeshGeometry
