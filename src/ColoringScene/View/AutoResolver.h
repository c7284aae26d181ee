#pragma once

#include "Coloring/Images/AbstractImage.h"

#include <string_view>

namespace UI::ColoringScene {

/// A development aid that colors the picture by itself, each region in the palette's next color. Nothing in the game
/// starts it.
class AutoResolver : public Platform::Component {
public:
    static constexpr std::string_view AUTORESOLVER_ENABLED_SYMBOL = "AUTORESOLVER_ENABLED";
    static constexpr bool ENABLED = false;

    Platform::Handle<ColoringBook::AbstractImage> Image;
    bool AutoResolve = false;

    /// Raises the hub's AutoResolveToggled(false) after the last region.
    Platform::Routine DoAutoResolve();

private:
    /// Moves on to the next color, and gives the first uncolored region; null if there is none.
    ColoringBook::IRegion* GetVictim();
};

} // namespace UI::ColoringScene
