/*
 * Shows fullscreen ads one after another, timing each from the moment it reaches the front of the
 * queue.
 */
#include "Platform/Device/AdOverlay.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"

#include <algorithm>

namespace Platform {

void AdOverlay::Present(PlaceholderAd ad) {
    if (ads.empty())
        shownAt = FrameTime::UnscaledSinceStart();
    ads.push_back(std::move(ad));
}

float AdOverlay::SecondsLeft() const {
    return ads.empty() ? 0
                       : std::max(ads.front().videoSeconds - float(FrameTime::UnscaledSinceStart() - shownAt), 0.0f);
}

void AdOverlay::Close() {
    if (ads.empty())
        return;
    // Both values are captured before pop_front() removes the ad: a 30-second video closed after
    // 12 seconds reports false.
    Defer(Unowned([closed = ads.front().closed, watched = SecondsLeft() == 0] { closed(watched); }));
    ads.pop_front();
    shownAt = FrameTime::UnscaledSinceStart();
}

} // namespace Platform
