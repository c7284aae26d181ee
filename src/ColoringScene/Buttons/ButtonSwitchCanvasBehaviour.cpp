/*
 * Collects the panels that have both parts, finds the one showing at creation, and from then on
 * enables just the panel at the active index. Creation also makes sure that the sticker tool sits
 * on the same node.
 */
#include "ColoringScene/Buttons/ButtonSwitchCanvasBehaviour.h"

#include "ColoringScene/Buttons/ToolButtons.h"

#include <algorithm>

namespace UI::ColoringScene {

using namespace Platform;

void ButtonSwitchCanvasBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    for (const Handle<Node>& node : SwitchableElements)
        if (const SwitchedPanel panel{node->Get<Canvas>(), node->Get<LayoutElement>()};
            panel.canvas && panel.layoutElement)
            panels.push_back(panel);

    const auto shown = std::ranges::find_if(panels, [](const SwitchedPanel& panel) { return panel.canvas->Enabled(); });
    // If no canvas is enabled, the search ends past the last panel and the last one is taken: with
    // two panels, 2 becomes 1. Without panels the index is -1, which matches nothing.
    activeCanvas = std::min(int(shown - panels.begin()), int(panels.size()) - 1);
    UpdateCanvasesVisibility();
    Owner().GetOrAdd<ButtonStickerToolBehaviour>();
}

void ButtonSwitchCanvasBehaviour::UpdateCanvasesVisibility() {
    for (int index = 0; index < int(panels.size()); ++index) {
        panels[index].canvas->SetEnabled(index == activeCanvas);
        panels[index].layoutElement->SetEnabled(index == activeCanvas);
    }
}

void ButtonSwitchCanvasBehaviour::OnButtonClick() {
    // The turn wraps at the number of elements, not of panels, so with two elements it goes 0, 1,
    // 0.
    activeCanvas = SwitchableElements.empty() ? -1 : (activeCanvas + 1) % int(SwitchableElements.size());
    UpdateCanvasesVisibility();
}

} // namespace UI::ColoringScene
