#pragma once

#include "Platform/Scene/Node.h"

#include <unordered_set>

namespace Platform {

class LayoutGroup;

/// The group that places the node, or null.
LayoutGroup* PlacingGroup(const Node& node);

/// The roots of the layout trees that are to be rebuilt in this frame. A tree is a node and, if that has an enabled
/// group, the trees of its cells.
class LayoutQueue : public Tracked {
public:
    LayoutQueue();

    void Mark(Node& node);
    /// The node's box has a new size, which its own group and fitters must follow.
    void MarkResized(Node& node);
    void Rebuild(Node& root);
    [[nodiscard]] bool IsRebuilding() const { return rebuilding != nullptr; }

    /// In every frame, after the layout.
    Event<> Completed;

private:
    void Enqueue(Node& root);
    void RebuildMarked();
    /// Has the groups of a tree collect their cells, and takes its nodes off the queue.
    void Collect(Node& node);
    [[nodiscard]] bool IsInRunningRebuild(const Node& node) const;

    std::vector<Handle<Node>> roots;
    std::unordered_set<std::uint64_t> waiting; ///< The keys of the roots that no rebuild has reached yet.
    const Node* rebuilding = nullptr;
};

} // namespace Platform
