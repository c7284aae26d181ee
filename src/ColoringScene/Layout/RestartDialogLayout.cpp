/*
 * Builds the dialog that asks whether to start the picture again, with a preview and two choices.
 * The controller gets RestartDialog as a function that builds the window under a given parent, and
 * sees the result only as an AbstractPopupWindow.
 */
#include "ColoringScene/Layout/RestartDialogLayout.h"

#include "ColoringScene/Dialogs/DialogRestartPicture.h"
#include "SharedUI/Components/BackKeyPress.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"

namespace UI::ColoringScene {

using namespace Platform;

namespace {

AbstractPopupWindow& RestartDialog(Node& parent) {
    constexpr float PREVIEW_SIZE = 480;
    const Element root = Panel(parent, "RestartPicture");
    auto& dialog = root.Add<DialogRestartPicture>();
    dialog.Background = BackdropButton(root);

    const Element card = DialogCard(root, "Card");
    Title(card, "Title", "Start this picture again?");
    // The preview is inset in its square frame, so it measures 480 less two gaps.
    dialog.PreviewImage = Picture(Card(card, "Frame").Size(PREVIEW_SIZE), "Preview").Stretch(Theme::GAP);
    DialogMessage(card, "All its colors will be cleared.");
    const Element choices = Row(card, "Choices", Theme::GAP).Align(Alignment::Center);
    // Keeping the picture is also the close action, and the back key is tied to this button, not
    // to the one that clears.
    dialog.CloseButton = SecondaryButton(choices, "Keep", "Keep").Grow().With<Components::BackKeyPress>();
    dialog.ButtonStartAgain = PrimaryButton(choices, "StartAgain", Icon::RestartAlt, "Start again").Grow();
    return dialog;
}

} // namespace

void BuildRestartDialog(Node& sceneRoot) {
    Node& canvas = PortraitScreen(sceneRoot, "RestartDialog", SortOrder::POPUP);
    AddPopupController<RestartPictureController>(canvas, RestartDialog);
}

} // namespace UI::ColoringScene
