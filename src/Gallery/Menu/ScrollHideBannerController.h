#pragma once

#include "Gallery/Grid/MultiGridBuilder.h"
#include "SharedUI/Scrolling/ScrollHideLayout.h"

namespace UI::MainMenu {

/// Has the banners collapse with the scrolling of whichever page of the gallery is in view.
class ScrollHideBannerController : public Platform::Component {
public:
    std::vector<Platform::Handle<ScrollHideLayout>> hideLayouts;
    Platform::Handle<GridBuilder::MultiGridBuilder> multiGridBuilder;

private:
    void OnCreate() override {
        multiGridBuilder->scrollRectOuter->TargetPageChanged.Add(this,
                                                                 &ScrollHideBannerController::SubscribeToActivePage);
    }

    void SubscribeToActivePage(int next) {
        for (const auto& layout : hideLayouts)
            layout->SetScrolRectMonitor(multiGridBuilder->GetInnerScroll(next));
    }
};

} // namespace UI::MainMenu
