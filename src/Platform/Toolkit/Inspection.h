#pragma once

#include "Platform/Runtime/Math.h"

#include <string>
#include <vector>

namespace Platform {

/// A text or a button as the player sees it.
struct InterfaceItem {
    std::string name;       ///< Of its node.
    std::string text;       ///< For a button, that of the first visible text in it.
    Rect rect;              ///< The part that no mask hides, in pixels from the bottom left.
    bool isButton = false;  ///< Anything that handles clicks counts.
    bool clickable = false; ///< A tap at the centre of `rect` would reach it, or the button that the text is in.
};

/// Everything visible, from back to front. What is merely covered is listed, but is not clickable.
std::vector<InterfaceItem> ListInterfaceItems();

/// How much work the toolkit has done since the program began.
struct ToolkitCounters {
    int layouts = 0;  ///< Rebuilds of a layout tree.
    int meshes = 0;   ///< Rebuilds of one graphic's mesh.
    int canvases = 0; ///< Rebuilds of a root canvas's batches.
};

ToolkitCounters& ToolkitWork();

} // namespace Platform
