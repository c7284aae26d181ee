/*
 * Colors region after region in one routine, with a pause between them. GetVictim() moves the
 * palette on even when no region is left.
 */
#include "ColoringScene/View/AutoResolver.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Regions/IRegion.h"
#include "Core/Game/GameManager.h"

namespace UI::ColoringScene {

using namespace Platform;

ColoringBook::IRegion* AutoResolver::GetVictim() {
    MaterialManager::GoToNextMaterial();
    for (int id = 0; id < Image->RegionsCount(); ++id)
        if (Image->GetRegion(id)->Material() == 0)
            return Image->GetRegion(id);
    return nullptr;
}

Routine AutoResolver::DoAutoResolve() {
    constexpr float SECONDS_PER_REGION = 0.3f;
    Handle<ColoringBook::IRegion> victim = GetVictim();
    while (victim) {
        victim->Recolor();
        victim = GetVictim();
        // The end is raised from inside the loop, after the last recoloring. A picture with
        // nothing to color at the outset skips the loop and raises nothing.
        if (victim)
            co_await Seconds(SECONDS_PER_REGION);
        else
            Game::GameManager::Events().AutoResolveToggled.Raise(false);
    }
}

} // namespace UI::ColoringScene
