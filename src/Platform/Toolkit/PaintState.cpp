/*
 * Works out a node's paint state by climbing to the root canvas, whose screen rectangle is the
 * first clip, and applying each node's modifiers on the way back down, so ancestors come first.
 */
#include "Platform/Toolkit/PaintState.h"

#include "Platform/Toolkit/Canvas.h"

namespace Platform {

PaintState PaintState::Of(const Node& node) {
    const Canvas* root = Canvas::RootOf(node);
    if (!root || !node.ActiveInHierarchy())
        return {.shown = false};
    return (&root->Owner() == &node ? PaintState{.clip = root->OwnBox().ScreenRect()} : Of(*node.Parent()))
        .Within(node);
}

PaintState PaintState::Within(const Node& node) const {
    PaintState state = *this;
    for (const PaintModifier* modifier : node.GetAll<PaintModifier>())
        modifier->Modify(state);
    return state;
}

} // namespace Platform
