#pragma once

#include "Platform/Toolkit/Box.h"

namespace UI::ColoringScene {

/// Throws its children up from its centre when it first appears, lets them flutter down, and then hides itself.
class Confetti : public Platform::BoxComponent {
private:
    struct Scrap {
        Platform::Handle<Platform::Box> box;
        Platform::Vec2 velocity;
        float spin = 0;
    };

    void OnStart() override { StartRoutine(Fall()); }
    Platform::Routine Fall();
};

} // namespace UI::ColoringScene
