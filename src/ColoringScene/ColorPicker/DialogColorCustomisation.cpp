/*
 * Lets the player edit, apply or delete one own color, the one that GameManager's CustomisedColor
 * names. Opening loads the active color and style into the two pickers, and color changes then
 * flow straight to the style previews. Nothing reaches the palette before the apply or delete
 * button is clicked.
 */
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Core/Game/GameManager.h"

namespace UI::ColoringScene {

using ColoringBook::Palette::PaletteProvider;
using Game::GameManager;

void DialogColorCustomisation::OnCreate() {
    AbstractPopupWindow::OnCreate();
    // A click on the background closes the window without applying, and the next opening loads the
    // active color afresh.
    Background->Clicked.Add(this, &DialogColorCustomisation::OnPopupClosed);
    ApplyButton->Clicked.Add(this, &DialogColorCustomisation::ButtonApplyClicked);
    DeleteButton->Clicked.Add(this, &DialogColorCustomisation::ButtonDeleteClicked);
    ColorCustomisation->ColorChanged.Add(MaterialCustomisation.Get(),
                                         &ColorPicker::ColorPickerMaterial::UpdatePreviewColor);
}

void DialogColorCustomisation::OnPopupOpen() {
    // Deleting is offered just for a color that the palette already holds, not for one being made.
    DeleteButton->Owner().SetActive(PaletteProvider::IsCustomColorPresent(GameManager::Instance().CustomisedColor));
    ColorCustomisation->UpdateColorAsync(MaterialManager::ActiveColor());
    MaterialCustomisation->UpdateSelectionAsync(MaterialManager::Active());
}

void DialogColorCustomisation::ButtonApplyClicked() {
    // The palette is changed before the game is told, so that whoever responds finds the new color
    // there.
    PaletteProvider::AddCustomColor(ColorCustomisation->Color(), MaterialCustomisation->Material(),
                                    GameManager::Instance().CustomisedColor);
    GameManager::OnColorCustomisationDone();
    OnPopupClosed();
}

void DialogColorCustomisation::ButtonDeleteClicked() {
    PaletteProvider::RemoveCustomColor(GameManager::Instance().CustomisedColor);
    GameManager::OnCustomColorRemoved();
    OnPopupClosed();
}

} // namespace UI::ColoringScene
