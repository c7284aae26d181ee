#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"

#include <vector>

namespace UI::ColoringScene {

/// Shows its panels in turn. The same click toggles the sticker tool, so the two stay in step with exactly two panels.
class ButtonSwitchCanvasBehaviour : public AbstractButtonBehaviour {
public:
    /// Those that lack a canvas or a layout element are not switched, but still take a turn.
    std::vector<Platform::Handle<Platform::Node>> SwitchableElements;

    void UpdateCanvasesVisibility();
    void OnButtonClick() override;

private:
    struct SwitchedPanel {
        Platform::Handle<Platform::Canvas> canvas;
        Platform::Handle<Platform::LayoutElement> layoutElement;
    };

    void OnCreate() override;

    std::vector<SwitchedPanel> panels;
    int activeCanvas = -1;
};

} // namespace UI::ColoringScene
