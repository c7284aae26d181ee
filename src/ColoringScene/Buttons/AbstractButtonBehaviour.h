#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Controls/Button.h"

namespace UI::ColoringScene {

/// Base of what the buttons of the coloring screen do. It sits on the button's node.
class AbstractButtonBehaviour : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::Button>;

    virtual void OnButtonClick() = 0;

protected:
    /// An override that does not call this leaves the button dead.
    void OnCreate() override { Btn().Clicked.Add(this, &AbstractButtonBehaviour::OnButtonClick); }

    [[nodiscard]] Platform::Button& Btn() const { return Owner().Require<Platform::Button>(); }
};

} // namespace UI::ColoringScene
