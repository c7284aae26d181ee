/*
 * Keeps one shared set of tools and a single value for the active one, so two tools cannot be
 * active together. SetToolStatus() changes that value and then raises the event.
 */
#include "Coloring/Tools/ColoringToolManager.h"

#include "Platform/Runtime/Global.h"

namespace ColoringBook {

namespace {

struct Toolbox {
    ColoringTool active = ColoringToolManager::defaultTool;
    ToolStatusEvent activeToolChanged;
    ColoringToolColorPicker colorPicker;
    ColoringToolFill fill;
    ColoringToolSticker stickerTool;
};

Toolbox& Tools() {
    return Platform::Global<Toolbox>();
}

} // namespace

ColoringToolColorPicker& ColoringToolManager::ColorPicker() {
    return Tools().colorPicker;
}

ColoringToolFill& ColoringToolManager::Fill() {
    return Tools().fill;
}

ColoringToolSticker& ColoringToolManager::StickerTool() {
    return Tools().stickerTool;
}

ToolStatusEvent& ColoringToolManager::ActiveToolChanged() {
    return Tools().activeToolChanged;
}

bool ColoringToolManager::IsToolActive(ColoringTool tool) {
    return Tools().active == tool;
}

bool ColoringToolManager::IsToolAvailable(ColoringTool tool) {
    return tool != ColoringTool::ColorPicker || !IsToolActive(ColoringTool::Sticker);
}

void ColoringToolManager::SetToolStatus(ColoringTool toolType, bool active) {
    // The default tool cannot be switched off, as there is nothing to fall back to. With Fill
    // active, switching Sticker off also ends here, so it does not take Fill away.
    if (active == IsToolActive(toolType) || (!active && toolType == defaultTool))
        return;
    // Written before the event, so that handlers asking IsToolActive() get the new tool.
    Tools().active = active ? toolType : defaultTool;
    OnActiveToolChanged();
}

void ColoringToolManager::Reset() {
    Tools().active = defaultTool;
}

void ColoringToolManager::OnActiveToolChanged() {
    ActiveToolChanged().Raise();
}

} // namespace ColoringBook
