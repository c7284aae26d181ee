#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "Core/Content/Page.h"
#include "Platform/Runtime/Clock.h"

namespace UI::ColoringScene {

/// Leaves for the menu, and reports how long the visit took, time in the background aside.
class ButtonBackBehaviour : public AbstractButtonBehaviour {
public:
    void OnButtonClick() override;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    Platform::Stopwatch visit;
    std::shared_ptr<Content::Page> unfinishedPage; ///< The selected page, unless it was completed before this visit.
};

} // namespace UI::ColoringScene
