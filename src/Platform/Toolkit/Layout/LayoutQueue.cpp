/*
 * Collects marked nodes and rebuilds their layout trees in the frame's layout phase. Mark climbs
 * to the outermost group affected, and Enqueue keeps each root once. Rebuild first collects the
 * cells of the whole tree, then measures and arranges widths, then heights. The set `waiting`
 * holds the keys of roots still due, and a rebuild removes those of every node it covers.
 */
#include "Platform/Toolkit/Layout/LayoutQueue.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Toolkit/Inspection.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"
#include "Platform/Toolkit/Layout/LayoutGroup.h"

#include <algorithm>

namespace Platform {

namespace {

/// Each round settles the trees that the one before resized. Layouts that never settle go on in the next frame.
constexpr int MAX_LAYOUT_ROUNDS = 16;

LayoutGroup* EnabledGroup(const Node& node) {
    LayoutGroup* group = node.Get<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

int DepthOf(const Node* node) {
    return node ? 1 + DepthOf(node->Parent()) : 0;
}

/// By index, because a group may collect its cells again while it is laid out.
template <class F>
void ForEachCell(const LayoutGroup& group, F visit) {
    for (std::size_t i = 0; i < group.Cells().size(); ++i)
        if (const Box* cell = group.Cells()[i].Get())
            visit(cell->Owner());
}

void MeasureTree(Node& node, Axis axis) {
    if (LayoutGroup* group = EnabledGroup(node)) {
        // Cells go first, because a group may read their sizes when it measures itself. The
        // descent ends at a node without an enabled group.
        ForEachCell(*group, [axis](Node& cell) { MeasureTree(cell, axis); });
        group->RunSizePass(axis);
    }
}

void ArrangeTree(Node& node, Axis axis) {
    // Fitters run before the group, which arranges its cells within the box's final length on this
    // axis.
    for (LayoutFitter* fitter : node.GetAll<LayoutFitter>())
        if (dynamic_cast<Component&>(*fitter).Enabled())
            fitter->Fit(axis);
    if (LayoutGroup* group = EnabledGroup(node)) {
        group->Arrange(axis);
        ForEachCell(*group, [axis](Node& cell) { ArrangeTree(cell, axis); });
    }
}

} // namespace

LayoutGroup* PlacingGroup(const Node& node) {
    LayoutGroup* group = node.Parent() ? EnabledGroup(*node.Parent()) : nullptr;
    const LayoutElement* element = group ? node.Get<LayoutElement>() : nullptr;
    return element && element->Enabled() && element->IgnoresLayout() ? nullptr : group;
}

LayoutQueue::LayoutQueue() {
    Phases().Layout.Add(this, &LayoutQueue::RebuildMarked);
}

void LayoutQueue::Mark(Node& node) {
    // In a row within a column that both read cell sizes, a marked cell leads up to the column. A
    // grid ignores what its cells ask for, so the climb stops below it.
    const LayoutGroup* group = PlacingGroup(node);
    if (group && group->ReadsCellSizes())
        Mark(group->Owner());
    else
        Enqueue(node);
}

void LayoutQueue::MarkResized(Node& node) {
    // Sizes set by the running rebuild are its own result; marking them would queue the same tree
    // again.
    if (IsInRunningRebuild(node))
        return;
    const LayoutElement* element = node.Get<LayoutElement>();
    if (element && element->FollowsBox())
        Mark(node);
    else
        Enqueue(node);
}

void LayoutQueue::Rebuild(Node& root) {
    ++ToolkitWork().layouts;
    // The outer root is remembered because a rebuild can be started while another is running.
    const Node* outer = std::exchange(rebuilding, &root);
    Guarded([&] {
        Collect(root);
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            MeasureTree(root, axis);
            ArrangeTree(root, axis);
        }
    });
    rebuilding = outer;
}

void LayoutQueue::Enqueue(Node& root) {
    // Nodes with nothing to lay out are dropped here.
    if ((EnabledGroup(root) || root.Get<LayoutFitter>()) && waiting.insert(root.Life().Key()).second)
        roots.emplace_back(root);
}

void LayoutQueue::RebuildMarked() {
    for (int round = 0; round < MAX_LAYOUT_ROUNDS && !roots.empty(); ++round) {
        // The list is taken out whole, so marks made during this round wait for the next.
        std::vector<Handle<Node>> due = std::exchange(roots, {});
        // Shallow roots go first. Rebuilding one erases the keys of the groups it covers, so the
        // check below skips them instead of laying them out twice.
        std::ranges::stable_sort(due, {}, [](const Handle<Node>& root) { return DepthOf(root.Get()); });
        for (const Handle<Node>& root : due)
            if (waiting.erase(root.Life().Key()) && root && root->ActiveInHierarchy())
                Rebuild(*root);
    }
    // Raised on every run, even if nothing was marked.
    Completed.Raise();
}

void LayoutQueue::Collect(Node& node) {
    waiting.erase(node.Life().Key());
    if (LayoutGroup* group = EnabledGroup(node)) {
        group->CollectCells();
        ForEachCell(*group, [this](Node& cell) { Collect(cell); });
    }
}

// Climbs as long as a group places the node, and so finds whether the rebuild's root is above it.
bool LayoutQueue::IsInRunningRebuild(const Node& node) const {
    return rebuilding && (&node == rebuilding || (PlacingGroup(node) && IsInRunningRebuild(*node.Parent())));
}

} // namespace Platform
