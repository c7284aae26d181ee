/*
 * Builds the dialogs that appear when a picture or an episode cannot be opened. There are two
 * hidden layers, one for the locked picture and one for the three story messages. Each layer
 * carries its controller, serves as that controller's background and comes with the functions that
 * make its dialogs. The dialogs are bare cards, since the layer already brings the shade.
 */
#include "SharedUI/Components/BackKeyPress.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/MenuDialogs.h"
#include "SharedUI/PageDialogs/ImagePreviewDialogController.h"
#include "SharedUI/PageDialogs/StoriesInfoDialogController.h"

namespace UI {

using namespace Platform;

namespace {

ImagePreviewDialogBehaviour& LockedPictureDialog(Node& parent) {
    constexpr float SIDE = Theme::DIALOG_PADDING;
    constexpr float PREVIEW_SIZE = 640; // The card must clear the ad banner of a 3:4 screen.
    const Element card = DialogCard(parent, "LockedPictureDialog").Padding({SIDE, SIDE, 2 * Theme::GAP, SIDE});
    auto& dialog = card.Add<ImagePreviewDialogBehaviour>();
    Title(card, "Title", "Locked picture");
    // The frame is 640 wide and the picture keeps a gap to each side, which leaves 640 - 2 * 24 =
    // 592 for it.
    dialog.PreviewImage = Picture(Card(card, "Frame").Size(PREVIEW_SIZE), "Preview").Stretch(Theme::GAP);
    DialogMessage(card, "Watch a short video to color it.");
    dialog.ButtonWatchVideo = PrimaryButton(card, "WatchVideo", Icon::PlayArrow, "Watch video");
    dialog.ButtonClose = DialogCloseButton(card, "ClosePreview");
    return dialog;
}

// What the three story dialogs share; they differ in component, icon and text. There is no cross
// in the corner, so the back key is tied to the OK button instead.
template <std::derived_from<StoriesInfoDialogBehaviour> Dialog>
Dialog& StoryCard(Node& parent, Icon icon, std::string_view title, std::string_view message) {
    const Element card = DialogCard(parent, "StoryDialog");
    Dialog& dialog = card.Add<Dialog>();
    DialogHeading(card, icon, title);
    DialogMessage(card, message);
    dialog.closeDialogButton = PrimaryButton(card, "CloseStoryDialog", "OK").With<Components::BackKeyPress>();
    return dialog;
}

StoriesInfoClosePageDialogBehaviour& LockedEpisodeDialog(Node& parent) {
    return StoryCard<StoriesInfoClosePageDialogBehaviour>(
        parent, Icon::Lock, "One step at a time", "Finish the episode before this one to go on with the story.");
}

StoriesInfoWaitDayDialogBehaviour& NextDayDialog(Node& parent) {
    // The message breaks off on purpose: the countdown below it finishes the sentence.
    auto& dialog = StoryCard<StoriesInfoWaitDayDialogBehaviour>(
        parent, Icon::Schedule, "To be continued", "The story goes on tomorrow. The next episode opens in");
    // The component sits on the card, so its owner is the card, and the countdown joins the same
    // column as the message.
    const Element countdown = Column(dialog.Owner(), "Countdown");
    dialog.timerLabel = Headline(countdown, "Timer");
    Caption(countdown, "Units", "hours : minutes");
    // StoryCard has already added the button, so the countdown landed below it. Moving the button
    // to the end puts it back at the bottom.
    dialog.closeDialogButton->Owner().SetAsLastSibling();
    return dialog;
}

StoriesInfoExpirationDialogBehaviour& EndedStoryDialog(Node& parent) {
    return StoryCard<StoriesInfoExpirationDialogBehaviour>(parent, Icon::AutoStories, "This story has ended",
                                                           "Its episodes are closed now. Look out for the next story!");
}

} // namespace

void BuildPageDialogs(Node& canvas) {
    const Element previewLayer = HiddenLayer(canvas, "LockedPicture");
    auto& preview = previewLayer.Add<ImagePreviewDialogController>();
    preview.BackgroundImage = previewLayer;
    preview.DialogTemplate = LockedPictureDialog;

    const Element storiesLayer = HiddenLayer(canvas, "StoryInfo");
    auto& stories = storiesLayer.Add<StoriesInfoDialogController>();
    stories.BackgroundImage = storiesLayer;
    stories.ClosePageTemplate = LockedEpisodeDialog;
    stories.WaitDayTemplate = NextDayDialog;
    stories.ExpirationTemplate = EndedStoryDialog;
}

} // namespace UI
