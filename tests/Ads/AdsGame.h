#pragma once

#include "Ads/AdLifecycleEvent.h"
#include "Support/Core/TestCore.h"

#include <string>

namespace Testing {

/// The core with every ad source switched on, the ad layers, and the hub connected to the ads. It is in the game scene.
class AdsGame : public TestCore {
public:
    static constexpr std::string_view PICTURE_URL = "https://packaged.invalid/creative.png";

    static ApplicationSupport::ApplicationSettings AllOn();
    /// A PNG.
    static std::string Picture();

    /// Both placements go to the named source. `server` adds keys to the server's settings.
    explicit AdsGame(std::string_view source, std::string_view server = {},
                     ApplicationSupport::ApplicationSettings settings = AllOn());

    /// Starts the manager, and waits for the first loads.
    void InitAds();
    /// Lets the stand-ins and the packaged host answer.
    void Settle() { Step(12); }

    /// These note what they are told in `outcomes`.
    void AskForInterstitial();
    void AskForVideo();

    [[nodiscard]] static bool AdIsUp();
    /// Closes whichever ad is up, at once or after as long as a video takes.
    void CloseAd();
    void WatchAd();

    std::vector<std::string> outcomes;
    bool toastsSuspended = false;

private:
    Ads::AdLifecycleEvent Note(const char* outcome);
};

} // namespace Testing
