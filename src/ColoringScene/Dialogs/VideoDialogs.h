#pragma once

#include "ColoringScene/Dialogs/RewardedVideoRequest.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Popups/AbstractPopupController.h"

#include <string>

namespace UI::ColoringScene {

/// Offers more of an aid for a rewarded video. It closes once that was watched, and stays open if it was cancelled.
/// Closed while it waits, it grants nothing.
class AbstractVideoDialog : public AbstractPopupWindow {
public:
    Platform::Handle<Platform::Text> WatchVideoDescription;
    Platform::Handle<Platform::Button> ButtonWatchVideo;
    Platform::Handle<Platform::Button> Background;

protected:
    [[nodiscard]] virtual std::string Offer() const = 0;
    /// Adds to the open picture's counter, and tells the hub.
    virtual void Grant() = 0;

private:
    void OnCreate() override;
    void OnStart() override { WatchVideoDescription->SetText(Offer()); }

    void ButtonWatchVideoClicked();
    Platform::Routine WaitForVideo();

    RewardedVideoRequest video;
};

class DialogGetMoreFills : public AbstractVideoDialog {
    [[nodiscard]] std::string Offer() const override;
    void Grant() override;
};

class DialogGetMoreHints : public AbstractVideoDialog {
    static constexpr int HintsPerVideo = 2;

    [[nodiscard]] std::string Offer() const override;
    void Grant() override;
};

class DialogGetMorePourings : public AbstractVideoDialog {
    static constexpr int PouringsPerVideo = 1;

    [[nodiscard]] std::string Offer() const override;
    void Grant() override;
};

class MoreFillsController : public AbstractPopupController<MoreFillsController> {};
class MoreHintsController : public AbstractPopupController<MoreHintsController> {};
class MorePouringsController : public AbstractPopupController<MorePouringsController> {};

} // namespace UI::ColoringScene
