/*
 * Builds the two dialogs of the first run, a question about age and the acceptance of the terms,
 * on cards with the same logo and greeting. A controller on a hidden layer gets both as templates,
 * along with a spinner. Neither card has a close button or a back key binding, so the layout
 * offers no way past them but their own buttons.
 */
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/MenuDialogs.h"
#include "SharedUI/Popups/GenericDialogs.h"
#include "SharedUI/Welcome/WelcomeDialogBehaviour.h"
#include "SharedUI/Welcome/WelcomeDialogController.h"

namespace UI {

using namespace Platform;

namespace {

Element WelcomeCard(Node& parent, std::string_view name) {
    constexpr float LOGO_SIZE = 300;
    const Element card = DialogCard(parent, name);
    Picture(card, "Logo", "Startup/Logo").Size(LOGO_SIZE);
    Headline(card, "Title", "Welcome!");
    return card;
}

DialogGenericYesNo& AgeDialog(Node& parent) {
    const Element card = WelcomeCard(parent, "AgeDialog");
    auto& dialog = card.Add<DialogGenericYesNo>();
    Title(card, "Question", "Are you 16 or older?");
    DialogMessage(card, "We ask so that the ads you see suit your age.");

    // The two look alike, so that neither is suggested.
    const Element answers = Row(card, "Answers", Theme::GAP);
    // Both buttons grow, so they share the width of the row.
    dialog.noButton = SecondaryButton(answers, "AgeNo", "No").Grow();
    dialog.yesButton = SecondaryButton(answers, "AgeYes", "Yes").Grow();
    return dialog;
}

WelcomeDialogBehaviour& TermsDialog(Node& parent) {
    const Element card = WelcomeCard(parent, "TermsDialog");
    auto& dialog = card.Add<WelcomeDialogBehaviour>();
    // The message starts empty; the component holds the label so that the text can be set later.
    dialog.WelcomeDialogText = DialogMessage(card);

    const Element links = Row(card, "Links").Align(Alignment::Center);
    dialog.PrivacyPolicyLink = TextButton(links, "ReadPrivacyPolicy", "Privacy Policy");
    dialog.TermsOfUseLink = TextButton(links, "ReadTermsOfUse", "Terms of Use");
    dialog.AcceptButton = PrimaryButton(card, "Accept", "Accept");
    return dialog;
}

} // namespace

void BuildWelcome(Node& canvas) {
    const Element layer = HiddenLayer(canvas, "Welcome");
    auto& controller = layer.Add<WelcomeDialogController>();
    controller.AgeDialogTemplate = AgeDialog;
    controller.WelcomeDialogTemplate = TermsDialog;
    // The spinner is hidden separately, so that showing the layer does not show it as well.
    controller.preloader = Spinner(layer, "Busy").Hidden();
}

} // namespace UI
