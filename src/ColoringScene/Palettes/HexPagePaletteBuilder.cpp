/*
 * Makes a page for each group of the application palette and fills it with hexagon buttons. One
 * set holds the buttons of all the pages, so a selection on one page replaces that on another.
 * Selecting a color marks its hexagon and sets the active material.
 */
#include "ColoringScene/Palettes/HexPagePaletteBuilder.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Audio/SFXManager.h"
#include "Pictures/Palette/IImagePalette.h"
#include "SharedUI/Components/HexLayoutGroup.h"

namespace UI::ColoringScene {

using namespace Platform;

void HexPagePaletteBuilder::OnStart() {
    for (const auto& group : ApplicationSupport::ApplicationSettingsProvider::Palette()->Groups()->Values()) {
        Node& page = Instantiate(GroupContainerTemplate, *GroupsContainer);
        for (const auto& [id, material] : group.Materials()) {
            HexColorSelector& selector = colorSelectors.Create(ColorSelectorTemplate, page, id);
            selector.SetColor(material->Color());
            // The id is copied into the handler, which outlives the loop.
            selector.OnClick().Add(this, [this, key = id] {
                ColorSelected(key);
                Audio::SFXManager::Instance()->OnColorSelected();
            });
        }
        // The places are dealt before the first selection moves a hexagon to the front.
        if (auto* honeycomb = page.Get<UI::Components::HexLayoutGroup>()) {
            // Runs once the page has all its hexagons, as a later one would not be collected.
            honeycomb->CollectCells();
            honeycomb->UpdateRenderingOrder();
        }
    }
    // Called directly and not through a tap, so the starting choice makes no sound.
    ColorSelected(0);
}

void HexPagePaletteBuilder::ColorSelected(int key) {
    colorSelectors.Select(key);
    MaterialManager::SetActive(key);
}

} // namespace UI::ColoringScene
