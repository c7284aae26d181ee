#pragma once

#include "Platform/Runtime/Lifetime.h"

#include <string>
#include <string_view>

namespace UI::ColoringScene {

/// One request for a rewarded video, for a routine to poll. Outcomes that arrive after it is gone are dropped.
class RewardedVideoRequest : public Platform::Tracked {
public:
    /// Fades the music out and asks for the video. The log names the asker.
    void Send(std::string_view asker);

    [[nodiscard]] bool IsDone() const { return !videoRequested; }
    [[nodiscard]] bool Watched() const { return videoDisplayed; }

private:
    void OnRewardedVideoDisplayed();
    void OnRewardedVideoCancelled();

    std::string askerName;
    bool videoRequested = false;
    bool videoDisplayed = false;
};

} // namespace UI::ColoringScene
