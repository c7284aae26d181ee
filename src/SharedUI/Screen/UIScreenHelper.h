/*
 * Works out the screen's physical size, with an unknown one given as 0 or as an empty optional.
 */
#pragma once

#include "Platform/Runtime/Screen.h"

#include <optional>

namespace UI {

struct UIScreenHelper {
    /// The screen's diagonal; 0 if it reports no density.
    static float DeviceSizeInches() {
        const Platform::Screen& screen = Platform::Screen::Current();
        // 1500 by 2000 pixels at 250 dpi give 2500 / 250 = 10.
        return screen.Dpi() > 0 ? glm::length(Platform::Vec2(screen.size) / screen.Dpi()) : 0;
    }

    static std::optional<float> TryToGetDeviceSizeInches() {
        const float size = DeviceSizeInches();
        return size > 0 ? std::optional(size) : std::nullopt;
    }
};

} // namespace UI
