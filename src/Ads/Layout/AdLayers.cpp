/*
 * Builds two canvases in code, one for fullscreen creatives and one for placeholder ads. Each
 * builder creates its elements and stores them in the fields of the behaviour that later works
 * with them, so an element the behaviour relies on has to be wired here as well. The creative's
 * container, the placeholder banner and the placeholder fullscreen panel all start hidden.
 */
#include "Ads/Layout/AdLayers.h"

#include "Ads/Screen/FullscreenCreativeBehaviour.h"
#include "Ads/Screen/PlaceholderAdsView.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/IconImage.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Components/BackKeyPress.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"
#include "SharedUI/Screen/DestroyDuplicate.h"

namespace UI {

using Ads::PlaceholderAdsView;
using Platform::Node;

namespace {

/// The mark that tells an ad from the game, and the way out. Returns the button.
Element AdHeader(Node& ad, std::string_view closeButtonName) {
    const Element header = Bar(ad, "Header").DockTop(Theme::BAR_HEIGHT, Theme::GAP);
    header.Add<ChangeWithSafeZoneBehaviour>();
    Badge(header, "Mark", "Ad");
    // The spacer takes up the room between the mark and the button, which pushes them to opposite
    // ends of the bar.
    Spacer(header);
    // The button is returned without an action because the two screens close differently: the
    // creative's behaviour subscribes to it by itself, while the placeholder screen attaches
    // CloseAd.
    return IconButton(header, closeButtonName, Icon::Close);
}

void BuildCreative(Node& sceneRoot) {
    const Element canvas = PortraitScreen(sceneRoot, "FullscreenCreative", SortOrder::CREATIVE);
    // The container is hidden rather than the canvas, since the behaviour sits on the canvas and
    // switches the container on and off.
    const Element container = Panel(canvas, "Container").Fill(Theme::TextDark()).Hidden();
    const Element picture = TexturePicture(container, "Creative").TakeHits();
    // A picture whose shape differs from the screen's keeps its proportions, and the container's
    // dark fill shows around it.
    picture.Get<Platform::RawImage>().SetPreservesAspect(true);

    // The behaviour's OnCreate subscribes to CloseButton, so these fields must be filled before it
    // runs.
    auto& creative = canvas.Add<Ads::FullscreenCreativeBehaviour>();
    creative.CreativeContainer = container;
    creative.CreativeTexture = picture;
    creative.CloseButton = AdHeader(container, "CloseCreative").With<Components::BackKeyPress>();
    // The listener sits on the picture, not on the canvas, so a tap on the close button does not
    // count as a tap on the ad.
    picture.Add<Ads::AdClickListener>().Fullscreen = creative;
}

void BuildPlaceholderBanner(PlaceholderAdsView& view) {
    const Element banner = Row(view.Owner(), "AdBanner", Theme::GAP).DockBottom(0).Align(Alignment::Center);
    Badge(banner, "Mark", "Ad");
    Label(banner, "Text", "Placeholder banner").SingleLine().Ink(Theme::TextMedium());
    view.banner = banner.Fill(Theme::Line()).OnClick(&PlaceholderAdsView::TapBanner).Hidden();
}

void BuildPlaceholderFullscreen(PlaceholderAdsView& view) {
    constexpr float SYMBOL_SIZE = 280;

    const Element screen = Panel(view.Owner(), "FullscreenAd").Fill(Theme::TextDark()).Hidden();
    view.fullscreen = screen;
    AdHeader(screen, "CloseAd").OnClick(&PlaceholderAdsView::CloseAd);

    const Element body = Column(screen, "Body", Theme::GAP).Width(Theme::DIALOG_WIDTH).FitHeight();
    view.symbol = Symbol(body, "Symbol", Icon::Image, SYMBOL_SIZE).Ink(Theme::TextMedium());
    view.title = Title(body, "Title").Ink(Theme::TextLight());
    view.network = Label(body, "Network").Ink(Theme::Line());

    // Progress and status share one panel, so a single field of the view covers them both.
    const Element video = Column(body, "Video", Theme::GAP).Padding(Theme::BAR_HEIGHT, Theme::MARGIN);
    view.videoPanel = video;
    view.videoProgress = BarMeter(video, "Progress").fill;
    view.videoStatus = Label(video, "Status").Ink(Theme::TextLight());

    // A second way out beside the button in the header. Both lead to CloseAd, so closing has one
    // path.
    view.continueButton = PrimaryButton(screen, "ContinueAfterAd", "Continue")
                              .DockBottom(Theme::BUTTON_HEIGHT, Theme::BAR_HEIGHT)
                              .Inset(Theme::BAR_HEIGHT, 0)
                              .OnClick(&PlaceholderAdsView::CloseAd);
}

} // namespace

void BuildAdLayers(Node& sceneRoot) {
    BuildCreative(sceneRoot);

    // DestroyDuplicate is needed on this canvas only. The creative's behaviour destroys a second
    // copy of its canvas by itself.
    const Element canvas = PortraitScreen(sceneRoot, "PlaceholderAds", SortOrder::DEVICE).With<DestroyDuplicate>();
    auto& view = canvas.Add<PlaceholderAdsView>();
    BuildPlaceholderBanner(view);
    BuildPlaceholderFullscreen(view);
}

} // namespace UI
