/*
 * Draws a consent dialog and short messages in the style of the game, on a canvas in front of all
 * others in SortOrder. The builder makes neither window itself: it hands the two functions above
 * it as templates to the components on the canvas.
 */
#include "SharedUI/Device/ConsentForm.h"
#include "SharedUI/Device/NativeToastView.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Screen/DestroyDuplicate.h"

namespace UI {

using namespace Platform;

namespace {

DialogGenericYesNo& ConsentDialog(Node& parent) {
    const auto [root, card] = ShadedDialog(parent, "ConsentForm");
    auto& form = root.Add<DialogGenericYesNo>();
    DialogHeading(card, Icon::PrivacyTip, "Your privacy");
    DialogMessage(card, "Ads keep this game free. May our ad partners use data from this device to choose them for "
                        "you? You can change your mind in the settings.");
    form.yesButton = SecondaryButton(card, "Consent", "Consent");
    form.noButton = SecondaryButton(card, "DoNotConsent", "Do not consent");
    return form;
}

// Up to 36 bytes of message give a pill as wide as its single line; from 37 on the pill is 888
// wide and the text may wrap. A centered toast is not pinned at all, the others stay 150 + 24 =
// 174 units off their edge.
Node& DeviceMessage(Node& parent, const NativeToast& toast) {
    constexpr float CLEAR_OF_THE_BARS = Theme::BAR_HEIGHT + Theme::GAP;
    constexpr std::size_t LONGEST_LINE = 36;

    const Element pill = Column(parent, "NativeToast").Padding(2 * Theme::GAP, Theme::GAP).FitHeight();
    // The message takes no hits, so that what lies under it can still be tapped.
    pill.Fill(Theme::TextDark()).Rounded(2 * Theme::GAP).Add<CanvasGroup>().SetTakesHits(false);
    const Element text = Label(pill, "Message", toast.message).Ink(Theme::TextLight());
    if (toast.message.size() <= LONGEST_LINE) {
        text.SingleLine();
        pill.FitWidth();
    } else {
        pill.Width(Theme::DIALOG_WIDTH);
    }
    if (toast.place != NativeToast::Place::Center)
        pill.Pin(toast.place == NativeToast::Place::Top ? Alignment::Top : Alignment::Bottom, 0, CLEAR_OF_THE_BARS);
    return pill;
}

} // namespace

void BuildDeviceOverlays(Node& sceneRoot) {
    const Element canvas = PortraitScreen(sceneRoot, "DeviceOverlays", SortOrder::DEVICE).With<DestroyDuplicate>();
    canvas.Add<ConsentForm>().FormTemplate = ConsentDialog;
    canvas.Add<NativeToastView>().MessageTemplate = DeviceMessage;
}

} // namespace UI
