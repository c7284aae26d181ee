/*
 * Checks the connection when retry is pressed, and leaves what a retry does to the virtual
 * OnRetry().
 */
#include "SharedUI/Popups/NoInternetPopup.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Toolkit/Controls/Button.h"

namespace UI {

using Game::GameManager;

void NoInternetPopup::OnCreate() {
    // Wires the close button, which the override would otherwise leave dead.
    AbstractPopupWindow::OnCreate();
    retryButton->Clicked.Add(this, &NoInternetPopup::RetryIfOnline);
}

void NoInternetPopup::RetryIfOnline() {
    if (Platform::DeviceFacts::Current().IsNetworkReachable())
        OnRetry();
    else // Otherwise the button would seem dead.
        Platform::NativeToast::Show({.message = std::string(STILL_OFFLINE)});
}

void NoInternetPopup::OnRetry() {
    OnPopupClosed();
    GameManager::GoToStartScene();
}

void NoInternetOnOpenPagePopup::OnRetry() {
    // Closing comes first because the window is driven by a toggle: if it were still shown when
    // asked for again, Toggle() would hide it.
    OnPopupClosed();
    // If the library has no page for the selected id, the window just closes.
    if (const auto page = Content::Library::Pages().Get(std::uint32_t(GameManager::Instance().SelectedPageId)))
        GameManager::OnPageSelected(page);
}

} // namespace UI
