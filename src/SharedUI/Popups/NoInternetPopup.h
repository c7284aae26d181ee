#pragma once

#include "SharedUI/Popups/AbstractPopupController.h"

#include <string_view>

namespace UI {

/// Says that content failed to load. Its retry runs the start-up again.
class NoInternetPopup : public AbstractPopupWindow {
public:
    /// While the device is offline it only says so, in a native toast.
    Platform::Handle<Platform::Button> retryButton;
    static constexpr std::string_view STILL_OFFLINE = "Still no connection.";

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
