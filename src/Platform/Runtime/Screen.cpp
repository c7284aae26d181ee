#include "Platform/Runtime/Screen.h"

#include <algorithm>

namespace Platform {

float Screen::Dpi() const {
    if (dpi)
        return *dpi;
    // A squat window with many pixels passes for a tablet; any other for a phone.
    const int shortSide = std::min(size.x, size.y);
    const bool isTablet = shortSide >= 1000 && std::max(size.x, size.y) * 2 <= shortSide * 3;
    return glm::length(Vec2(size)) / (isTablet ? 9.7f : 5.5f);
}

} // namespace Platform
