/*
 * Connects the tools to their manager: a tool keeps no active flag of its own but asks the manager
 * by its type.
 */
#include "Coloring/Tools/ColoringTools.h"

#include "Coloring/Tools/ColoringToolManager.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Stickers/StickerWizard.h"
#include "Foundation/Utility/Logs/DebugLog.h"

namespace ColoringBook {

bool AbstractColoringTool::Active() const {
    return ColoringToolManager::IsToolActive(GetToolType());
}

void AbstractColoringTool::SetToolStatus(bool active) {
    ColoringToolManager::SetToolStatus(GetToolType(), active);
    // By now the manager has switched and, if the tool changed, raised its own event.
    StatusChanged.Raise();
}

bool AbstractColoringTool::ToggleTool() {
    SetToolStatus(!Active());
    // Asked again because the manager may ignore the request.
    return Active();
}

void ColoringToolColorPicker::PickMaterial(int materialID, Platform::Color color) {
    ActiveMaterialID = materialID;
    Color = color;
    // The event carries no arguments, so both fields have to be set before listeners read them.
    PickedColor.Raise();
    Audio::SFXManager::Instance()->OnColorPickerToolActivated();
}

ColoringToolSticker::ColoringToolSticker() {
    // Without stickers the ID stays 0.
    if (const auto& stickers = StickerWizard::Instance().Stickers(); !stickers.empty())
        ActiveStickerID = int(stickers.front()->ID());
}

std::shared_ptr<Content::Stickers::Sticker> ColoringToolSticker::ActiveSticker() const {
    return StickerWizard::Instance().GetSticker(ActiveStickerID);
}

void ColoringToolSticker::AddSticker(Platform::Vec2 screenPosition) const {
    Utility::Logs::DebugLog::LogFormat("Adding sticker @{0}", screenPosition);
}

} // namespace ColoringBook
