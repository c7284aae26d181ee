/*
 * The static entry points to layout: marking, rebuilding and the rebuild check go to the one
 * global LayoutQueue, while SizesOf merges what a node's sources ask for.
 */
#include "Platform/Toolkit/Layout/Layout.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"
#include "Platform/Toolkit/Layout/LayoutQueue.h"

namespace Platform {

void Layout::Mark(Node& node) {
    // An inactive node is marked when it is enabled.
    if (node.ActiveInHierarchy())
        Global<LayoutQueue>().Mark(node);
}

void Layout::RebuildNow(Node& node) {
    Global<LayoutQueue>().Rebuild(node);
}

bool Layout::IsRebuilding() {
    return Global<LayoutQueue>().IsRebuilding();
}

LayoutSizes Layout::SizesOf(const Node& node, Axis axis) {
    LayoutSizes byHand, byContent;
    for (const LayoutSource* source : node.GetAll<LayoutSource>()) {
        if (!dynamic_cast<const Component&>(*source).Enabled())
            continue;
        const LayoutSizes asked = source->Sizes(axis);
        LayoutSizes& largest = dynamic_cast<const LayoutElement*>(source) ? byHand : byContent;
        largest = {std::max(largest.min, asked.min), std::max(largest.preferred, asked.preferred),
                   std::max(largest.flexible, asked.flexible)};
    }

    // Chosen separately for each size, so an element that sets only the minimum leaves the rest to
    // the content. With 50 by hand and a content preferring 30, the preferred size is raised to 50
    // as well.
    const auto choose = [&](float LayoutSizes::* size) { return byHand.*size >= 0 ? byHand.*size : byContent.*size; };
    const float min = choose(&LayoutSizes::min);
    return {min, std::max(min, choose(&LayoutSizes::preferred)), choose(&LayoutSizes::flexible)};
}

} // namespace Platform
