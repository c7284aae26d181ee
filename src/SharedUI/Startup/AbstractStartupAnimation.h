#pragma once

#include "Platform/Scene/Component.h"

namespace UI::Startup {

/// What the player watches while the game starts. The menu waits for its end.
class AbstractStartupAnimation : public Platform::Component {
public:
    /// Returns at once.
    virtual void StartAnimation() = 0;
    [[nodiscard]] virtual bool Ready() const = 0;
};

} // namespace UI::Startup
