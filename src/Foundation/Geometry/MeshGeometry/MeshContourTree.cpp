/*
 * Works out how outlines nest by testing each against all the others, and answers queries by
 * searching the list of members. The constructor first adds every outline with its level, the
 * number of outlines around it, and links them to their parents in a second pass, because that
 * needs all the levels. Members refer to each other by id and look one another up through the tree
 * they belong to.
 */
#include "Foundation/Geometry/MeshGeometry/MeshContourTree.h"

#include "Foundation/Geometry/Planimetry.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Geometry::MeshGeometry {
namespace {

bool LiesWithin(const std::vector<Platform::Vec2>& inner, const std::vector<Platform::Vec2>& outer) {
    if (inner.size() < 2 || outer.size() < 2)
        throw std::out_of_range("An outline has fewer than two points");
    // Each outline is also compared with itself. The shared points make that false, so none counts
    // as its own container.
    return !Platform::Approximately(inner[0], outer[0]) && !Platform::Approximately(inner[1], outer[1]) &&
           Planimetry::IsPointInPolygon(inner[0], outer);
}

template <class F>
const MeshContour* FirstContour(const std::deque<MeshContour>& members, F condition) {
    const auto match = std::ranges::find_if(members, condition);
    return match == members.end() ? nullptr : &*match;
}

template <class F>
std::vector<const MeshContour*> AllContours(const std::deque<MeshContour>& members, F condition) {
    std::vector<const MeshContour*> matches;
    for (const MeshContour& member : members)
        if (std::invoke(condition, member))
            matches.push_back(&member);
    return matches;
}

} // namespace

bool MeshContour::HasChildren(int id) const {
    return std::ranges::find(Children, id) != Children.end();
}

void MeshContour::AppendTo(MeshContour* parent) {
    if (!parent)
        return;
    // Records the link on both sides, and a repeated call adds no second entry. Linking to a
    // different parent does not remove the id from the former one's children.
    Parent = parent->ID;
    if (!parent->HasChildren(ID))
        parent->Children.push_back(ID);
}

std::string MeshContour::ToString() const {
    // Recurses through the children, so each child's id must be in the tree: FindById gives null
    // for an unknown one.
    std::string text = "\n" + std::string(Level, '\t') + std::to_string(ID);
    for (const int child : Children)
        text += graph.FindById(child)->ToString();
    return text;
}

MeshContourTree::MeshContourTree(const std::vector<std::vector<Platform::Vec2>>& outlines) {
    const int count = int(outlines.size());
    std::vector<std::vector<int>> containers(count);
    for (int id = 0; id < count; ++id) {
        for (int other = 0; other < count; ++other)
            if (LiesWithin(outlines[id], outlines[other]))
                containers[id].push_back(other);
        Add(id, int(containers[id].size()));
    }

    for (MeshContour& member : members) {
        const std::vector<int>& candidates = containers[member.ID];
        // Of all the containers, the parent is the one exactly one level up. Take three nested
        // outlines, 0 around 1 around 2: the containers of 2 are 0 and 1, its level is 2, and the
        // search for level 1 finds 1. Outermost outlines have no containers and keep the parent
        // -1. Indexing members by id works because the ids were added in order from 0.
        const auto parent = std::ranges::find(candidates, member.Level - 1, [&](int id) { return members[id].Level; });
        if (parent != candidates.end())
            member.AppendTo(&members[*parent]);
    }
}

MeshContour& MeshContourTree::Add(int id, int level) {
    // Keeps the highest level, not how many there are: three nested outlines give 2.
    levels = std::max(levels, level);
    // Appending to a deque leaves references to its elements valid, so what earlier calls returned
    // can still be used. Each member refers back to this tree, which must therefore outlive it.
    return members.emplace_back(MeshContour{.graph = *this, .ID = id, .Level = level});
}

const MeshContour* MeshContourTree::FindById(int id) const {
    return FirstContour(members, [id](const MeshContour& member) { return member.ID == id; });
}

// Searches the lists of children, not the Parent field, and gives null for an outermost outline.
const MeshContour* MeshContourTree::FindParent(int childId) const {
    return FirstContour(members, [childId](const MeshContour& member) { return member.HasChildren(childId); });
}

std::vector<const MeshContour*> MeshContourTree::FindByLevel(int level) const {
    return AllContours(members, [level](const MeshContour& member) { return member.Level == level; });
}

std::vector<const MeshContour*> MeshContourTree::FindAllOdd() const {
    return AllContours(members, &MeshContour::IsOdd);
}

std::vector<const MeshContour*> MeshContourTree::FindAllEven() const {
    return AllContours(members, &MeshContour::IsEven);
}

std::vector<std::vector<int>> MeshContourTree::GetInnerFaces() const {
    std::vector<std::vector<int>> faces;
    // If hole 1 contains outline 2, its entry is {2, 1}. A hole with nothing inside gives only its
    // own id.
    for (const MeshContour* hole : FindAllOdd())
        faces.emplace_back(hole->Children).push_back(hole->ID);
    return faces;
}

std::string MeshContourTree::ToString() const {
    std::string text;
    for (const MeshContour* root : FindByLevel(0))
        text += root->ToString() + "\n";
    return text;
}

} // namespace Geometry::MeshGeometry
