#pragma once

#include "ColoringScene/Selectors/HexColorSelector.h"
#include "ColoringScene/Selectors/SelectorSet.h"

namespace UI::ColoringScene {

/// The whole application palette as hexagons, a page for each group. It builds itself when it starts.
class HexPagePaletteBuilder : public Platform::Component {
public:
    Platform::Template<> GroupContainerTemplate;
    Platform::Template<HexColorSelector> ColorSelectorTemplate;
    Platform::Handle<Platform::Node> GroupsContainer;

private:
    void OnStart() override;
    void ColorSelected(int key);

    SelectorSet<HexColorSelector> colorSelectors;
};

} // namespace UI::ColoringScene
