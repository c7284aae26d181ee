#pragma once

#include "Coloring/Tools/ColoringTools.h"

namespace ColoringBook {

/// Owns the tools and knows which one is in hand. A tool replaces the one before it, and switching it off always
/// returns to coloring. It outlives scenes.
class ColoringToolManager {
public:
    static constexpr ColoringTool defaultTool = ColoringTool::Coloring;

    static ColoringToolColorPicker& ColorPicker();
    static ColoringToolFill& Fill();
    static ColoringToolSticker& StickerTool();
    static ToolStatusEvent& ActiveToolChanged();

    static bool IsToolActive(ColoringTool tool);
    /// The color picker cannot be used while stickers are being placed.
    static bool IsToolAvailable(ColoringTool tool);
    static void SetToolStatus(ColoringTool toolType, bool active);
    /// Returns to coloring without an event.
    static void Reset();
    static void OnActiveToolChanged();
};

} // namespace ColoringBook
