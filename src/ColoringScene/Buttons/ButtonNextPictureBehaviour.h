#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"

#include <vector>

namespace UI::ColoringScene {

/// Opens another picture, drawn at random, after a rewarded video. It does not save the open one, so it belongs on the
/// completion screen only.
class ButtonNextPictureBehaviour : public AbstractButtonBehaviour {
public:
    /// Its ad badge, which is never shown.
    std::vector<Platform::Handle<Platform::Node>> adsElements;

    /// Draws among the released pages that can be opened now, daily ones aside. False if there is none.
    bool TrySetNextPage();
    void HideAdsElements();

    void OnButtonClick() override;

private:
    void OnStart() override;
    void StartNextPage() const;

    int nextPage = -1;
    bool internetReachabilityOnStart = false;
};

} // namespace UI::ColoringScene
