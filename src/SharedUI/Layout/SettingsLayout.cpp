/*
 * Builds the settings window: a group of switches, a group of links, the version and a close
 * button. Each line is made by a helper and stored in the window component, which thereby gets
 * hold of the controls. The controller gets the window as a template.
 */
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/MenuDialogs.h"
#include "SharedUI/Settings/SettingsScreenBehaviour.h"
#include "SharedUI/Settings/SettingsScreenController.h"

#include <fmt/format.h>

namespace UI {

using namespace Platform;

namespace {

/// A white group of lines.
Element SettingsGroup(Node& card, std::string_view name) {
    return Card(card, name).AsColumn().Padding(Theme::MARGIN, Theme::GAP / 4);
}

void AddLeadingIcon(Element line, Icon icon) {
    // The line already has its text and its arrow or track when this runs, so the new icon is
    // moved from the end to the front.
    Symbol(line, "Icon", icon, 0.85f * Theme::ICON_SIZE).Ink(Theme::Accent()).Owner().SetAsFirstSibling();
}

ToggleWithLabel& SwitchLine(Node& group, std::string_view name, Icon icon) {
    // The name serves as node name, as label and as the stem of both state texts: "Music" gives
    // "Music on" and "Music off". Changing it changes all of them.
    const Element line = SwitchRow(group, name, name).Fill(Color::Clear());
    AddLeadingIcon(line, icon);
    auto& toggle = line.Add<ToggleWithLabel>();
    toggle.LabelText = line;
    toggle.OnText = fmt::format("{} on", name);
    toggle.OffText = fmt::format("{} off", name);
    return toggle;
}

Element LinkLine(Node& group, std::string_view name, Icon icon, std::string_view text) {
    const Element line = Row(group, name, Theme::GAP).Height(Theme::TOUCH_TARGET).Clickable();
    Label(line, "Text", text).Align(Alignment::Left).SingleLine().Grow();
    Symbol(line, "Arrow", Icon::ChevronRight).Ink(Theme::TextMedium());
    AddLeadingIcon(line, icon);
    // The same tints as FadeWhenPressed, which is local to ControlWidgets.cpp. The Button must
    // exist by now, so Clickable() comes earlier.
    line.Get<Button>().SetTints({.hovered = {1, 1, 1, 0.85f}, .pressed = {1, 1, 1, 0.5f}});
    return line;
}

SettingsScreenBehaviour& SettingsWindow(Node& parent) {
    const auto [root, card] = ShadedDialog(parent, "SettingsWindow");
    // With every line shown it has to fit the shortest screen.
    card.Spacing(Theme::GAP).Padding({Theme::MARGIN, Theme::MARGIN, 2 * Theme::GAP, Theme::MARGIN});
    auto& window = root.Add<SettingsScreenBehaviour>();
    Title(card, "Title", "Settings");

    // The nine lines of the two groups take 9 * 120 = 1080 of the 1440 units of the lowest screen.
    // Title, version, gaps and paddings share the other 360, so a further line needs room from
    // somewhere.
    const Element switches = SettingsGroup(card, "Switches");
    window.MusicToggle = SwitchLine(switches, "Music", Icon::MusicNote);
    window.SoundToggle = SwitchLine(switches, "Sounds", Icon::VolumeUp);
    window.VibrationToggle = SwitchLine(switches, "Vibration", Icon::Vibration);
    window.VoiceToggle = SwitchLine(switches, "Voice", Icon::RecordVoiceOver);

    const Element links = SettingsGroup(card, "Links");
    window.RateUsButton = LinkLine(links, "RateUs", Icon::Star, "Rate the game");
    // Made with an empty text. The window gets the same line twice, as the button and as the
    // label.
    const Element social = LinkLine(links, "Instagram", Icon::Group, "");
    window.InstagramLinkButton = social;
    window.InstagramLinkLabel = social;
    window.PrivacyPolicyLinkButton = LinkLine(links, "PrivacyPolicy", Icon::PrivacyTip, "Privacy Policy");
    window.TermsOfUseLinkButton = LinkLine(links, "TermsOfUse", Icon::Description, "Terms of Use");
    window.ConsentSettingsButton = LinkLine(links, "PrivacyOptions", Icon::Tune, "Privacy options");

    window.VersionLabel = Caption(card, "Version");
    window.CloseButton = DialogCloseButton(card, "CloseSettings");
    return window;
}

} // namespace

void BuildSettings(Node& canvas) {
    // The panel, not the canvas, becomes the container, so an open window keeps the panel's place
    // among the canvas's children.
    AddPopupController<SettingsScreenController>(Panel(canvas, "SettingsView"), SettingsWindow);
}

} // namespace UI
