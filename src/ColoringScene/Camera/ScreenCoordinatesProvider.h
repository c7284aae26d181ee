#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Toolkit/Box.h"

namespace UI {

/// Marks the part of the interface in which a camera draws.
class ScreenCoordinatesProvider : public Platform::BoxComponent {
public:
    /// The element or the window has another size. Moving the element does not count.
    Platform::Event<> OnRectChanged;

    /// In pixels.
    [[nodiscard]] Platform::Rect GetScreenCoordinates() const { return OwnBox().ScreenRect(); }

private:
    void OnUpdate() override;

    Platform::Vec2 previousSize;
    Platform::Vec2i previousScreenSize;
};

} // namespace UI
