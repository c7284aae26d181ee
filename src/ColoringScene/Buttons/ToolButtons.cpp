/*
 * Ties buttons to the coloring tools they switch. A click goes to the tool, and the tool's
 * StatusChanged event comes back to recolor the button, so the button keeps no status of its own.
 * The fill button also reads the number of fills from the saved image state whenever it needs it,
 * and so has no copy to keep in step.
 */
#include "ColoringScene/Buttons/ToolButtons.h"

#include "Coloring/Tools/ColoringToolManager.h"
#include "ColoringScene/Dialogs/VideoDialogs.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Device/DeviceFacts.h"

namespace UI::ColoringScene {

using namespace Platform;
using ColoringBook::AbstractColoringTool;
using ColoringBook::ColoringToolManager;
using ColoringBook::Saves::ImageStateManager;

// UpdateState is subscribed before the tool is switched off, so that a StatusChanged raised by
// that call already reaches the button.
void AbstractToolButtonBehaviour::OnStart() {
    Tool().StatusChanged.Add(this, &AbstractToolButtonBehaviour::UpdateState);
    ColoringToolManager::ActiveToolChanged().Add(this, &AbstractToolButtonBehaviour::UpdateAvailability);
    Tool().SetToolStatus(false);
}

void AbstractToolButtonBehaviour::ToggleTool() {
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    Tool().ToggleTool();
}

void AbstractToolButtonBehaviour::UpdateState() {
    const bool active = Tool().Active();
    // Undoes an earlier disabling by UpdateAvailability, which decides again at the next change of
    // the active tool.
    Btn().SetInteractable(true);
    BackgroundImage->Code = active ? ActiveBackgroundColor : NormalBackgroundColor;
    BackgroundImage->UpdateColors();
    IconImage->Code = active ? ActiveIconColor : NormalIconColor;
    IconImage->UpdateColors();
}

void AbstractToolButtonBehaviour::UpdateAvailability() {
    Btn().SetInteractable(ColoringToolManager::IsToolAvailable(Tool().GetToolType()));
}

AbstractColoringTool& ButtonColorPickerBehaviour::Tool() const {
    return ColoringToolManager::ColorPicker();
}

void ButtonColorPickerBehaviour::OnStart() {
    if (IconOutline)
        IconOutline->SetEffectColor(Skins::ColorOf(OutlineColor));
    AbstractToolButtonBehaviour::OnStart();
}

void ButtonColorPickerBehaviour::OnButtonClick() {
    if (!ColoringToolManager::StickerTool().Active())
        ToggleTool();
}

AbstractColoringTool& ButtonFillBehaviour::Tool() const {
    return ColoringToolManager::Fill();
}

int ButtonFillBehaviour::FillsAvailable() {
    return ImageStateManager::State().FillsAvailable();
}

void ButtonFillBehaviour::OnStart() {
    AbstractToolButtonBehaviour::OnStart();
    Game::GameManager::Events().FillToolUsed.Add(this, &ButtonFillBehaviour::OnToolUsed);
    Game::GameManager::Events().FillGranted.Add(this, &ButtonFillBehaviour::UpdateCounter);
    // A loaded count is written without a pulse, unlike one that changes in play.
    Image->ImageStateLoaded.Add(this, [this] { AvailableHintsCounter.Write(FillsAvailable()); });
}

// With no fills left the click never reaches the tool, and without a network it does nothing at
// all.
void ButtonFillBehaviour::OnButtonClick() {
    if (IsAvailable())
        ToggleTool();
    else if (DeviceFacts::Current().IsNetworkReachable())
        MoreFillsController::ActiveController()->Toggle();
}

// The new count is stored first, since UpdateCounter reads it back: from 1 it goes to 0, and the
// next click asks for more fills.
void ButtonFillBehaviour::OnToolUsed() {
    ImageStateManager::State().SetFillsAvailable(FillsAvailable() - 1);
    UpdateCounter();
}

void ButtonFillBehaviour::UpdateCounter() {
    AvailableHintsCounter.Write(FillsAvailable());
    AvailableHintsCounter.PulseIfChanged(FillsAvailable());
}

void ButtonStickerToolBehaviour::OnButtonClick() {
    ColoringToolManager::StickerTool().ToggleTool();
}

} // namespace UI::ColoringScene
