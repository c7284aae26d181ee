/*
 * Builds one selector for each material prototype and keeps the chosen prototype's id. Choosing in
 * code switches the toggles, and the selector that turns on reports its id through
 * MaterialSelected, just as after a tap. The previews take their color from outside.
 */
#include "ColoringScene/ColorPicker/ColorPickerMaterial.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Runtime/Format.h"

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;
using ColoringBook::Palette::PaletteProvider;

void ColorPickerMaterial::OnStart() {
    for (const auto& [id, prototype] : PaletteProvider::MaterialPrototypes()) {
        ColorPickerMaterialSelector& selector = Instantiate(materialSelectorTemplate, *selectorsContainer);
        // The size is read before the selector is added, so the names count from 1.
        selector.Owner().SetName(Format("{0}_{1}", selector.Owner().Name(), selectors.size() + 1));
        selector.Init(id, toggleGroup, prototype->PreviewMaterial());
        selector.MaterialSelected.Add(this, &ColorPickerMaterial::UpdateSelectedMaterial);
        selectors.Add(prototype->ShaderName(), selector);
    }
    SelectStyleOf(MaterialManager::Active());
}

void ColorPickerMaterial::UpdatePreviewColor(Color color) {
    // Until OnStart has filled the map, this does nothing.
    for (const auto& selector : selectors.Values())
        selector->SetColor(color);
}

Routine ColorPickerMaterial::SelectAtEndOfFrame(int materialID) {
    co_await EndOfFrame(); // In the frame of the first opening, the toggles are yet to be made.
    SelectStyleOf(materialID);
}

void ColorPickerMaterial::SelectStyleOf(int materialID) {
    const std::string_view style = PaletteProvider::GetCustomMaterialPrototype(materialID)->Material()->Shader().name;
    // Matches by shader name, as the given id may belong to an entry that has no toggle here. If
    // no name matches, the toggles are all set off and the stored id stays as it was.
    for (const auto& [shaderName, selector] : selectors)
        selector->SetIsOn(shaderName == style);
}

} // namespace UI::ColoringScene::ColorPicker
