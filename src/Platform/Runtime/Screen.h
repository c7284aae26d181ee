#pragma once

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Math.h"

#include <optional>

namespace Platform {

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that the game is drawn on, in real pixels with the origin at the bottom left. The host keeps it current.
struct Screen {
    static Screen& Current() { return Global<Screen>(); }

    [[nodiscard]] ScreenOrientation Orientation() const {
        return size.x > size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

    /// The density of a phone or tablet of this shape and resolution, not that of the monitor. A test may set 0.
    [[nodiscard]] float Dpi() const;

    /// The part that no notch or system bar covers.
    [[nodiscard]] Rect SafeArea() const { return safeArea.value_or(Rect{0, 0, float(size.x), float(size.y)}); }

    Vec2i size{540, 960};
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
};

} // namespace Platform
