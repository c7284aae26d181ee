#pragma once

#include "Platform/Toolkit/CanvasGroup.h"

namespace UI {

/// Base of the controllers that cover the menu with a layer of their own, and make their dialogs in it.
class DialogLayer : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::CanvasGroup>;

protected:
    void SetLayerShown(bool shown) { Owner().Require<Platform::CanvasGroup>().SetShown(shown); }
};

} // namespace UI
