/*
 * Puts together the popups of the menu and builds the two windows for a missing connection, which
 * share one template and differ in message and component. Settings, rating prompt, page dialogs
 * and the offline window for a page share one canvas; the other windows get canvases of their own,
 * because they need other places in the sort order.
 */
#include "SharedUI/Layout/Popups.h"

#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/MenuDialogs.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Popups/NoInternetPopup.h"

namespace UI {

using namespace Platform;

namespace {

template <std::derived_from<NoInternetPopup> Window>
Window& NoConnectionWindow(Node& parent, std::string_view name, std::string_view message) {
    const auto [root, card] = ShadedDialog(parent, name);
    Window& window = root.Add<Window>();
    DialogHeading(card, Icon::WifiOff, "No connection");
    DialogMessage(card, message);
    window.retryButton = PrimaryButton(card, "Retry", Icon::Refresh, "Try again");
    window.CloseButton = DialogCloseButton(card, "CloseNoConnection");
    return window;
}

NoInternetPopup& ContentFailedWindow(Node& parent) {
    return NoConnectionWindow<NoInternetPopup>(
        parent, "NoInternetPopup", "The pictures could not be loaded. Please check your internet connection.");
}

// The component is the derived one, but it is returned as its base, which is all that the common
// template needs.
NoInternetPopup& PageOfflineWindow(Node& parent) {
    return NoConnectionWindow<NoInternetOnOpenPagePopup>(
        parent, "NoInternetOnOpenPagePopup", "This picture is not on your device yet. Go online to open it.");
}

} // namespace

Element HiddenLayer(Node& canvas, std::string_view name) {
    const Element layer = Backdrop(canvas, name);
    // Hidden from the start, so that the shade does not cover the menu before a dialog is wanted.
    layer.Add<CanvasGroup>().SetShown(false);
    return layer;
}

void BuildMenuPopups(Node& sceneRoot) {
    const Element popups = PortraitScreen(sceneRoot, "Popups", SortOrder::POPUP);
    BuildSettings(popups);
    BuildRatingPrompt(popups);
    BuildPageDialogs(popups);
    AddPopupController<NoInternetOnOpenPagePopupCotroller>(popups, PageOfflineWindow);

    // These three need their own canvases: at 400, 500 and 800 they lie above a preloader at 300,
    // while the shared canvas at 200 lies below it.
    BuildNoConnectionPopup(sceneRoot);
    BuildWelcome(PortraitScreen(sceneRoot, "FirstRun", SortOrder::WELCOME));
    BuildParentalGate(sceneRoot);
}

void BuildNoConnectionPopup(Node& sceneRoot) {
    const Element canvas = PortraitScreen(sceneRoot, "NoConnection", SortOrder::NO_CONNECTION);
    AddPopupController<NoInternetPopupController>(canvas, ContentFailedWindow);
}

} // namespace UI
