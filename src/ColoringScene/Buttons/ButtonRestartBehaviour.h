#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"

namespace UI::ColoringScene {

/// Wipes the picture and opens it afresh. A story's episodes cannot be started over.
class ButtonRestartBehaviour : public AbstractButtonBehaviour {
public:
    void OnButtonClick() override;

private:
    void OnCreate() override;
};

} // namespace UI::ColoringScene
