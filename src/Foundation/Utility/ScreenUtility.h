#pragma once

#include "Platform/Runtime/Screen.h"

namespace Utility {

/// Converts between pixels and density-independent points. On a screen that reports no density they are the same.
class ScreenUtility {
public:
    static float PxToDP(float pixels) { return pixels * POINTS_PER_INCH / Dpi(); }
    static float DPToPx(float dp) { return Dpi() * dp / POINTS_PER_INCH; }

private:
    static constexpr float POINTS_PER_INCH = 160;

    static float Dpi() {
        const float dpi = Platform::Screen::Current().Dpi();
        return dpi > 0 ? dpi : POINTS_PER_INCH;
    }
};

} // namespace Utility
