/*
 * Turns the two ad callbacks into flags that a waiting routine can poll. Send mutes the music but
 * nothing here lifts the mute; that is left to whoever sent the request.
 */
#include "ColoringScene/Dialogs/RewardedVideoRequest.h"

#include "Ads/AdsManager.h"
#include "Core/Audio/MusicManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"

namespace UI::ColoringScene {

using ::Utility::Logs::DebugLog;

void RewardedVideoRequest::Send(std::string_view asker) {
    askerName = asker;
    // Both flags are set before the video is asked for, so an outcome reported during that call is
    // not overwritten.
    videoRequested = true;
    videoDisplayed = false;
    Audio::MusicManager::SoftMute(true);
    ::Ads::AdsManager::ShowRewardedVideo({this, &RewardedVideoRequest::OnRewardedVideoDisplayed},
                                         {this, &RewardedVideoRequest::OnRewardedVideoCancelled});
}

void RewardedVideoRequest::OnRewardedVideoDisplayed() {
    videoRequested = false;
    videoDisplayed = true;
    DebugLog::LogFormat("{0}: Rewarded Video Displayed", askerName);
}

void RewardedVideoRequest::OnRewardedVideoCancelled() {
    // Clearing both ends the wait with Watched() false.
    videoRequested = videoDisplayed = false;
    DebugLog::LogFormat("{0}: Rewarded Video Cancelled", askerName);
}

} // namespace UI::ColoringScene
