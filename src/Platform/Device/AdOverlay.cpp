#include "Platform/Device/AdOverlay.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Time.h"

#include <algorithm>

namespace Platform {

void AdOverlay::Present(PlaceholderAd ad) {
    if (ads.empty())
        shownAt = Time::UnscaledSinceStart();
    ads.push_back(std::move(ad));
}

float AdOverlay::SecondsLeft() const {
    return ads.empty() ? 0 : std::max(ads.front().videoSeconds - float(Time::UnscaledSinceStart() - shownAt), 0.0f);
}

void AdOverlay::Close() {
    if (ads.empty())
        return;
    Defer(Unowned([closed = ads.front().closed, watched = SecondsLeft() == 0] { closed(watched); }));
    ads.pop_front();
    shownAt = Time::UnscaledSinceStart();
}

} // namespace Platform
