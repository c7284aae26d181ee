#pragma once

#include "SharedUI/Popups/AbstractPopupController.h"

namespace UI {

/// Says that content failed to load. Its retry runs the start-up again.
class NoInternetPopup : public AbstractPopupWindow {
public:
    /// Does nothing while the device is offline.
    Platform::Handle<Platform::Button> retryButton;

protected:
    void OnCreate() override;
    virtual void OnRetry();

private:
    void RetryIfOnline();
};

/// Says that the tapped picture cannot be had offline. Its retry opens the selected page.
class NoInternetOnOpenPagePopup : public NoInternetPopup {
    void OnRetry() override;
};

class NoInternetPopupController : public AbstractPopupController<NoInternetPopupController> {};

class NoInternetOnOpenPagePopupCotroller : public AbstractPopupController<NoInternetOnOpenPagePopupCotroller> {};

} // namespace UI
