#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Measures.h"

namespace Platform {

/// What a node asks of the layout along one axis. Each may be UNSET.
struct LayoutSizes {
    static constexpr float UNSET = -1;

    float min = UNSET;
    float preferred = UNSET;
    float flexible = UNSET; ///< Its share of the room that is left when all have their preferred size.

    bool operator==(const LayoutSizes&) const = default;
};

/// A component that says how large its node wants to be. For each of the three sizes, a LayoutElement that sets it
/// holds over the others, and among those the largest holds.
class LayoutSource {
public:
    [[nodiscard]] virtual LayoutSizes Sizes(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own box.
class LayoutFitter {
public:
    virtual void Fit(Axis axis) = 0;

protected:
    ~LayoutFitter() = default;
};

/// Lays out trees of groups, once a frame and only where something was marked. A rebuild has four passes: widths are
/// measured from the leaves up and arranged from the root down, and then heights likewise.
struct Layout {
    /// What the node asks for has changed. It is rebuilt in this frame's layout, with the groups that depend on it.
    static void Mark(Node& node);
    /// Rebuilds the node and the groups below it at once.
    static void RebuildNow(Node& node);
    static bool IsRebuilding();

    /// What the node's enabled sources ask for together.
    static LayoutSizes SizesOf(const Node& node, Axis axis);
};

} // namespace Platform
