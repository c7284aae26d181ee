/*
 * Runs one routine that gives each child a random velocity and spin, moves them all frame by
 * frame, fades the whole group near the end and then deactivates the node.
 */
#include "ColoringScene/Completion/Confetti.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Random.h"
#include "Platform/Toolkit/CanvasGroup.h"

#include <cmath>
#include <vector>

namespace UI::ColoringScene {

using namespace Platform;

Routine Confetti::Fall() {
    constexpr float SECONDS = 2.2f;
    constexpr float FADE_SECONDS = 0.6f;
    constexpr float GRAVITY = 1500;
    constexpr float DRAG = 2.6f;

    std::vector<Scrap> scraps;
    for (Node& child : Owner().Children()) {
        // Angles from 0 to PI cover the upper half circle, so no scrap starts downward.
        const float angle = Random::Range(0.0f, PI);
        const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Random::Range(400.0f, 1700.0f);
        scraps.push_back({child.Require<Box>(), velocity, Random::Range(-500.0f, 500.0f)});
    }

    for (float seconds = 0; seconds < SECONDS; seconds += FrameTime::Delta()) {
        for (Scrap& scrap : scraps) {
            // Drag grows with speed, so a fall levels off at GRAVITY / DRAG, about 577 units per
            // second.
            scrap.velocity -= (Vec2(0, GRAVITY) + scrap.velocity * DRAG) * FrameTime::Delta();
            scrap.box->SetAnchoredPosition(scrap.box->AnchoredPosition() + scrap.velocity * FrameTime::Delta());
            scrap.box->Owner().SetLocalRotation(scrap.spin * seconds);
        }
        // Stays at 1 until 1.6 seconds, as larger values are clamped; at 1.9 it is 0.5.
        Owner().GetOrAdd<CanvasGroup>().SetAlpha(Clamp01((SECONDS - seconds) / FADE_SECONDS));
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

} // namespace UI::ColoringScene
