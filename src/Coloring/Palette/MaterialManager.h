#pragma once

#include "Platform/Runtime/Color.h"

/// The material that the player has chosen, which a tap applies. Id 0 erases, positive ids are palette entries and
/// negative ones the player's own colors.
class MaterialManager {
public:
    static int Active();
    /// Limited from above to the palette's last position.
    static void SetActive(int id);
    static Platform::Color ActiveColor();
    /// The palette's next id; 0 after the last.
    static void GoToNextMaterial();
};
