/*
 * Eases a fill towards its target, restarting the clock whenever the target changes.
 */
#include "ColoringScene/Buttons/EasedFill.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::ColoringScene {

using namespace Platform;

void EasedFill::SetTarget(float value) {
    if (Approximately(value, target))
        return;
    target = value;
    animationProgress = 0;
}

void EasedFill::Advance(ImageBox& image) {
    constexpr float ANIMATION_TIME = 0.5f;
    if (animationProgress > 1)
        return;
    animationProgress += FrameTime::Delta() / ANIMATION_TIME;
    // It starts from the current fill, not the original one: steps of 0.1 seconds from 0 to 1 give
    // 0.2, then 0.52.
    image.SetFillAmount(Lerp(image.FillAmount(), target, animationProgress));
}

} // namespace UI::ColoringScene
