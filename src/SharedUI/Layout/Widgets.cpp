/*
 * Builds the shared interface pieces as short chains of calls on the toolkit's Panel, Row, Column
 * and CanvasPanel, with their look taken from Theme. The plain text builders go through Words()
 * and both meters end in FilledBy(), so a change to either helper reaches everything made with it.
 * Larger pieces are made from smaller ones: a Badge holds a Caption, and a Spinner is a RingMeter
 * with a fixed fill. No state is kept here; each call adds new nodes under the parent that it is
 * given.
 */
#include "SharedUI/Layout/Widgets.h"

#include "Platform/Assets/Resources.h"
#include "SharedUI/Layout/Spinning.h"

namespace UI {

using namespace Platform;

namespace {

// Headline, Title, Label and Caption share this, and differ only in size, ink and weight.
Element Words(Node& parent, std::string_view name, std::string_view words, float size, Color color) {
    constexpr float SMALLEST_FIT = 0.55f;
    const Element label = Panel(parent, name);
    Text& text = label.Add<Text>();
    text.SetText(words);
    text.SetBestFit(SMALLEST_FIT);
    // Without hits, words that lie over a button or a card do not catch the taps meant for it.
    return label.FontSize(size).Ink(color).TakeHits(false);
}

// Expects a fill that already has its ImageBox, so both callers paint the panel before they pass
// it in.
MeterParts FilledBy(Element track, Element fill, FillMethod method) {
    ImageBox& image = fill.TakeHits(false).Get<ImageBox>();
    image.SetFillMethod(method);
    // A meter starts empty; its owner moves it later through the fill in the returned parts.
    image.SetFillAmount(0);
    return {track, fill};
}

} // namespace

Element PortraitScreen(Node& parent, std::string_view name, int sortOrder) {
    return CanvasPanel(parent, name, {{Theme::SCREEN_WIDTH, Theme::MIN_SCREEN_HEIGHT}, Theme::Line()}, sortOrder);
}

Element LandscapeScreen(Node& parent, std::string_view name, int sortOrder) {
    return CanvasPanel(parent, name, {{Theme::EDITOR_WIDTH, Theme::EDITOR_HEIGHT}}, sortOrder);
}

Element Bar(Node& parent, std::string_view name) {
    return Row(parent, name, Theme::GAP).Height(Theme::BAR_HEIGHT).Padding(Theme::MARGIN, 0);
}

Element Card(Node& parent, std::string_view name) {
    return Panel(parent, name)
        .Fill(Theme::Surface())
        .Rounded(Theme::CORNER_RADIUS)
        .Border(Theme::HAIRLINE, Theme::Line());
}

Element Backdrop(Node& parent, std::string_view name) {
    return Panel(parent, name).Fill(Theme::Shade());
}

Element BackdropButton(Node& parent, std::string_view name) {
    const Element backdrop = Backdrop(parent, name);
    // The shade can cover a whole screen, so the usual press tints would make all of it flash.
    backdrop.Add<Button>().SetTints(ControlTints::Unchanging());
    return backdrop;
}

Element DialogCard(Node& parent, std::string_view name) {
    return Column(parent, name, Theme::MARGIN)
        .Padding(Theme::DIALOG_PADDING)
        .Width(Theme::DIALOG_WIDTH)
        .FitHeight()
        .Fill(Theme::Paper())
        .Rounded(Theme::DIALOG_CORNER_RADIUS);
}

Element Divider(Node& parent) {
    return Panel(parent, "Divider").Height(Theme::HAIRLINE).Fill(Theme::Line()).TakeHits(false);
}

Element Headline(Node& parent, std::string_view name, std::string_view text) {
    return Words(parent, name, text, Theme::HEADLINE_SIZE, Theme::AccentDark()).Bold();
}

Element Title(Node& parent, std::string_view name, std::string_view text) {
    return Words(parent, name, text, Theme::TITLE_SIZE, Theme::TextDark()).Bold();
}

Element Label(Node& parent, std::string_view name, std::string_view text) {
    return Words(parent, name, text, Theme::BODY_SIZE, Theme::TextDark());
}

Element Caption(Node& parent, std::string_view name, std::string_view text) {
    return Words(parent, name, text, Theme::CAPTION_SIZE, Theme::TextMedium());
}

// The least width equals the height, so short text gives a circle and longer text a pill. If
// BADGE_HEIGHT were 30, each side would get 10 of padding, and a single digit would still be 30
// wide.
Element Badge(Node& parent, std::string_view name, std::string_view text) {
    const Element badge = Row(parent, name).Align(Alignment::Center).Padding(Theme::BADGE_HEIGHT / 3, 0);
    // The light ink replaces the Caption's own, which is meant for pale surfaces. A single line
    // makes the badge grow sideways instead of wrapping its text.
    Caption(badge, "Text", text).Bold().SingleLine().Ink(Theme::TextLight());
    badge.Height(Theme::BADGE_HEIGHT).MinWidth(Theme::BADGE_HEIGHT).FitWidth();
    return badge.Fill(Theme::Accent()).Round().TakeHits(false);
}

Element Symbol(Node& parent, std::string_view name, Icon icon, float size) {
    const Element symbol = Panel(parent, name).Size(size);
    symbol.Add<IconImage>().SetIcon(icon);
    return symbol.Ink(Theme::TextDark()).TakeHits(false);
}

Element Disc(Node& parent, std::string_view name, float size, Color color) {
    return Panel(parent, name).Size(size).Fill(color).Round().TakeHits(false);
}

Element Picture(Node& parent, std::string_view name, std::shared_ptr<Sprite> sprite) {
    const Element picture = Panel(parent, name);
    ImageBox& image = picture.Add<ImageBox>();
    image.SetSprite(std::move(sprite));
    // Set even when there is no sprite yet, so that one given later keeps its proportions too.
    image.SetPreservesAspect(true);
    return picture.TakeHits(false);
}

Element Picture(Node& parent, std::string_view name, std::string_view resourcePath) {
    return Picture(parent, name, Resources::LoadSprite(resourcePath));
}

Element TexturePicture(Node& parent, std::string_view name) {
    return Panel(parent, name).With<RawImage>().TakeHits(false);
}

Element Spinner(Node& parent, std::string_view name, float size) {
    constexpr float ARC = 0.3f;
    // The ring's width follows its size: a spinner of 90 has a ring of 10.
    const MeterParts ring = RingMeter(parent, name, size, size / 9);
    // The fill amount stays at 0.3, an arc of 108 degrees. Only the fill gets Spinning, so the
    // track behind it stands still.
    ring.fill.With<Spinning>().Get<ImageBox>().SetFillAmount(ARC);
    // The track is the parent of the fill, so the caller can place or hide the whole spinner with
    // it.
    return ring.track;
}

MeterParts BarMeter(Node& parent, std::string_view name, float height) {
    const Element track = Panel(parent, name).Height(height).Fill(Theme::Line()).Round().TakeHits(false);
    return FilledBy(track, Panel(track, "Fill").Fill(Theme::Accent()).Round(), FillMethod::Horizontal);
}

MeterParts RingMeter(Node& parent, std::string_view name, float size, float width) {
    const Element track = Disc(parent, name, size, Theme::Line()).Ring(width);
    // Both rings have the same width, so the fill covers the track exactly.
    return FilledBy(track, Panel(track, "Fill").Fill(Theme::Accent()).Round().Ring(width), FillMethod::Radial);
}

} // namespace UI
