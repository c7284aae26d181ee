/*
 * Builds the prompt that asks for a rating, in two variants on one common card. One adds a button
 * to decline, the other a check box against being asked again. Both go as templates to a
 * controller on a hidden layer, together with the number of pictures it requires.
 */
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/MenuDialogs.h"
#include "SharedUI/Rating/RateUsController.h"
#include "SharedUI/Rating/RateUsDialogs.h"

namespace UI {

using namespace Platform;

namespace {

constexpr int PICTURES_BETWEEN_RATING_PROMPTS = 5;

template <std::derived_from<AbstractRateUsBehaviour> Dialog>
Dialog& RatingCard(Node& parent) {
    constexpr int STARS = 5;
    const Element card = DialogCard(parent, "RatingDialog");
    Dialog& dialog = card.Add<Dialog>();
    DialogHeading(card, Icon::Favorite, "Enjoying the game?");
    // The row takes the tap as a whole, so it makes no difference which star is hit: no number of
    // stars is passed on.
    const Element stars = Row(card, "Stars").Align(Alignment::Center);
    for (int star = 0; star < STARS; ++star)
        Symbol(stars, "Star", Icon::Star, 1.5f * Theme::ICON_SIZE).Ink(Theme::Accent());
    // Stars invite a tap, so a tap on them rates the game too.
    stars.OnClick({&dialog, [&dialog] { dialog.OKButton->Clicked.Raise(); }});
    DialogMessage(card, "A rating takes only a moment, and helps others find our pictures.");
    // The handler of the stars looks up OKButton only when it runs, so it is enough to set the
    // button here, after the handler. It must be set before the first tap.
    dialog.OKButton = PrimaryButton(card, "RateNow", "Rate the game");
    dialog.CloseButton = DialogCloseButton(card, "CloseRating");
    return dialog;
}

RateUsNativeBehaviour& StoreReviewDialog(Node& parent) {
    auto& dialog = RatingCard<RateUsNativeBehaviour>(parent);
    dialog.CancelButton = TextButton(dialog.Owner(), "DeclineRating", "No, thanks");
    return dialog;
}

RateUsBehaviour& StorePageDialog(Node& parent) {
    auto& dialog = RatingCard<RateUsBehaviour>(parent);
    // A text button turned into a check box. The box is made after the text, so it has to become
    // the first sibling to stand in front of it.
    const Element check = TextButton(dialog.Owner(), "DoNotAskAgain", "Don't ask again").Spacing(Theme::GAP);
    const Element box = Card(check, "Box").Size(Theme::ICON_SIZE).Rounded(Theme::ICON_SIZE / 4);
    box.Owner().SetAsFirstSibling();
    dialog.DoNotShowCheck = check;
    dialog.CheckBoxMark = Symbol(box, "Tick", Icon::Check, 0.8f * Theme::ICON_SIZE).Ink(Theme::Accent());
    return dialog;
}

} // namespace

void BuildRatingPrompt(Node& canvas) {
    auto& controller = HiddenLayer(canvas, "Rating").Add<RateUsController>();
    controller.ImagesRequiredToShow = PICTURES_BETWEEN_RATING_PROMPTS;
    controller.StoreReviewTemplate = StoreReviewDialog;
    controller.CustomDialogTemplate = StorePageDialog;
}

} // namespace UI
