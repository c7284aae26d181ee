/*
 * Builds one portrait canvas and registers three popup controllers on it, each with a template for
 * its own dialog. The dialogs share one construction, a backdrop and a card with heading, message
 * and two buttons, and differ in class, icon and title.
 */
#include "ColoringScene/Layout/VideoDialogsLayout.h"

#include "ColoringScene/Dialogs/VideoDialogs.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"

namespace UI::ColoringScene {

using namespace Platform;

namespace {

template <std::derived_from<AbstractVideoDialog> Dialog>
Template<AbstractPopupWindow> VideoDialog(Icon icon, std::string title) {
    // The template is a function that runs after this one has returned, so it captures the icon
    // and the title by copy; references to them would dangle by then.
    return [=](Node& parent) -> AbstractPopupWindow& {
        const Element root = Panel(parent, "VideoOffer");
        // The dialog sits on the root, beside the backdrop and the card, and gets its handles as
        // the widgets are made.
        Dialog& dialog = root.Add<Dialog>();
        dialog.Background = BackdropButton(root);

        const Element card = DialogCard(root, "Card");
        DialogHeading(card, icon, title);
        dialog.WatchVideoDescription = DialogMessage(card);
        dialog.ButtonWatchVideo = PrimaryButton(card, "WatchVideo", Icon::PlayArrow, "Watch a video");
        dialog.CloseButton = DialogCloseButton(card, "CloseVideoOffer");
        return dialog;
    };
}

} // namespace

void BuildVideoDialogs(Node& sceneRoot) {
    Node& canvas = PortraitScreen(sceneRoot, "VideoDialogs", SortOrder::POPUP);
    AddPopupController<MoreFillsController>(canvas,
                                            VideoDialog<DialogGetMoreFills>(Icon::FormatColorFill, "Out of fills"));
    AddPopupController<MoreHintsController>(canvas, VideoDialog<DialogGetMoreHints>(Icon::Lightbulb, "More hints"));
    AddPopupController<MorePouringsController>(canvas,
                                               VideoDialog<DialogGetMorePourings>(Icon::AutoFixHigh, "More pourings"));
}

} // namespace UI::ColoringScene
