/*
 * Finds the node under a pixel from the compositor's graphics, sets how far a press may stray
 * before it is a drag, and passes questions about a pointer on to the router.
 */
#include "Platform/Toolkit/Pointer/Pointers.h"

#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Compositor.h"
#include "Platform/Toolkit/Drawing/Graphic.h"
#include "Platform/Toolkit/Pointer/PointerRouter.h"

namespace Platform {

bool Pointers::IsOverInterface(int pointerId) {
    return Global<PointerRouter>().IsOverInterface(pointerId);
}

Node* Pointers::HitAt(Vec2 screenPoint) {
    for (const auto& [graphic, state] : std::views::reverse(Global<Compositor>().Graphics()))
        if (graphic && graphic->TakesHits() && state.takesHits && state.clip.Contains(screenPoint) &&
            graphic->HitTest(screenPoint))
            return &graphic->Owner();
    return nullptr;
}

float Pointers::DragThreshold() {
    // About 1.3 mm on a phone, whatever its resolution.
    constexpr float PARTS_OF_SHORT_SIDE = 54;
    const Vec2 screen = Screen::Current().size;
    // On a screen of 1080 by 2400 pixels this gives 1080 / 54 = 20 pixels.
    return std::min(screen.x, screen.y) / PARTS_OF_SHORT_SIDE;
}

} // namespace Platform
