/*
 * Compares the history with the last known state each frame, and touches the button and its icon
 * only when the answer has changed.
 */
#include "ColoringScene/Buttons/ButtonUndoBehaviour.h"

#include "Coloring/Tools/History.h"
#include "Core/Audio/SFXManager.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"

namespace UI::ColoringScene {

void ButtonUndoBehaviour::OnUpdate() {
    if (ColoringBook::History::Instance().CanUndo() != cachedState)
        UpdateAppearance();
}

// The start calls this without comparing, as an empty history equals the initial false and would
// otherwise leave the look unset.
void ButtonUndoBehaviour::UpdateAppearance() {
    cachedState = ColoringBook::History::Instance().CanUndo();
    Btn().SetInteractable(cachedState);
    ButtonIcon->SetColor(Skins::ColorOf(cachedState ? ColorEnabled : ColorDisabled));
}

void ButtonUndoBehaviour::OnButtonClick() {
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    Image->Undo();
}

} // namespace UI::ColoringScene
