/*
 * Assembles the menu screen and connects its controllers. The controllers are added to the screen
 * first, then the visible parts are built from top to bottom in one column, and at the end the
 * references between them are filled in. The banners, the tabs, the gallery and the bottom bar
 * share a body that takes the height left over by the level bar and the banner space. Carousel
 * tiles, dots and the bottom bar are passed on as templates and not built at once. Preloader,
 * popups and toasts go under the root, beside the menu and not inside its column.
 */
#include "Gallery/Layout/MenuScene.h"

#include "Ads/Layout/BannerSpace.h"
#include "Gallery/Carousel/ChallengeBannersAndCarouselController.h"
#include "Gallery/Layout/GalleryLayout.h"
#include "Gallery/Layout/ProgressLayout.h"
#include "Gallery/Menu/MainView.h"
#include "Gallery/Menu/PanelSwitches.h"
#include "Gallery/Menu/ScrollHideBannerController.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Layout/Toasts.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"
#include "SharedUI/Settings/SettingsWindowToggle.h"

namespace UI::MainMenu {

using namespace Platform;

namespace {

// Slots, banners and carousel tiles all use this height. The items of the weekly banner are 220
// high, so 80 units remain for the space around them.
constexpr float BANNER_HEIGHT = 300;
constexpr float LEVEL_DISC_SIZE = 104;
constexpr float DOT_SIZE = 16;

LevelProgressBarController& BuildLevelBar(Node& column) {
    const Element bar = Bar(column, "LevelPanel");
    // The bar lays out LevelPlace, which keeps the room in the row. The disc inside it is thus
    // free to be pinned to the centre and moved or scaled without pushing its neighbours.
    const Element disc =
        Disc(Panel(bar, "LevelPlace").Size(LEVEL_DISC_SIZE), "LevelDisc", LEVEL_DISC_SIZE, Theme::Accent());
    const MeterParts meter = BarMeter(bar, "Experience");
    meter.track.Grow();
    BuildAchievementsButton(bar);
    // The bottom bar has a settings button as well, which Init() shows only when there is no level
    // system.
    IconButton(bar, "Settings", Icon::Settings).With<SettingsWindowToggle>();

    auto& level = bar.Add<LevelProgressBar>();
    level.progressBar = meter.fill;
    level.levelValueRect = disc.Pin(Alignment::Center);
    level.levelValueText = Label(disc, "Level").Bold().SingleLine().Ink(Theme::TextLight());
    auto& controller = bar.Add<LevelProgressBarController>();
    bar.Add<LevelPanelActivitySwitch>();
    return controller;
}

/// A place for a banner, which slides away upward as the gallery scrolls, and is there only while the Switch says so.
template <class Switch>
Element BannerSlot(Node& column, std::string_view name, ScrollHideBannerController& collapse) {
    // The slot clips, and the banner inside keeps its full height and hangs on the bottom edge.
    // When the slot shrinks from 300 to 120, the upper 180 units of the banner are cut off and the
    // lower 120 remain, which looks like sliding upward.
    const Element slot = Panel(column, name).Height(BANNER_HEIGHT).Clip();
    auto& layout = slot.Add<ScrollHideLayout>();
    layout.modifyMin = layout.modifyPerfect = true;
    // The controller has to know each slot to collapse it, so a banner built without this helper
    // would stay at full height.
    collapse.hideLayouts.emplace_back(layout);
    slot.Add<Switch>();
    return Panel(slot, "Banner").DockBottom(BANNER_HEIGHT);
}

// The tile is exactly one screen wide, so the strip advances by whole screens, and the inset
// leaves two margins between neighbouring cards. The inner card is returned: a component added by
// the caller sits one level below the node that the strip lays out.
Element BannerCard(Node& strip, std::string_view name) {
    const Element place = Panel(strip, "Tile").Size(Theme::SCREEN_WIDTH, BANNER_HEIGHT);
    return Panel(place, name)
        .Inset(Theme::MARGIN, 0)
        .Fill(Theme::AccentDark())
        .Rounded(Theme::CORNER_RADIUS)
        .Clickable();
}

CarouselElementSimpleImage& BuildImageBanner(Node& strip) {
    const Element card = BannerCard(strip, "CarouselBanner");
    auto& tile = card.Add<CarouselElementSimpleImage>();
    tile.button = card;
    tile.shadow = card;
    tile.loadingIndicator = Card(card, "Loading");
    Symbol(*tile.loadingIndicator, "Icon", Icon::Image, Theme::TOUCH_TARGET).Pin(Alignment::Center).Ink(Theme::Line());
    tile.image = TexturePicture(card, "Picture").Rounded(Theme::CORNER_RADIUS);
    return tile;
}

CarouselElementChallenge& BuildCountdownBanner(Node& strip) {
    const Element card = BannerCard(strip, "ChallengeCountdown").AsColumn(Theme::GAP / 2).Align(Alignment::Center);
    auto& tile = card.Add<CarouselElementChallenge>();
    tile.button = card;
    Label(card, "Heading", "The next challenge starts in").Bold();
    const Element clock = Row(card, "Clock").Align(Alignment::Center);
    for (std::size_t i = 0; i < tile.timeNumbers.size(); ++i) {
        // Puts a colon before the third and the fifth digit, so six digits read as 12:34:56.
        if (i == 2 || i == 4)
            Headline(clock, "Colon", ":").Width(Theme::MARGIN);
        // A fixed width for each digit keeps the clock from shifting when a narrow digit replaces
        // a wide one.
        tile.timeNumbers[i] = Headline(clock, "Digit").Width(Theme::BADGE_HEIGHT);
    }
    card.Ink(Theme::TextLight());
    return tile;
}

Node& BuildDot(Node& dots) {
    return Disc(dots, "Dot", DOT_SIZE, Theme::Accent()).With<Skins::SwitchableBackgroundColor>();
}

Carousel& BuildCarousel(const Element& place) {
    const auto strip = ScrollPanel<ScrollRectPublicDrag>(place, "Strip", Axis::Horizontal);
    strip.content.AsRow();
    strip.view.wheelStep = 0;
    strip.view.deceleration = 0.001f;
    auto& carousel = place.Add<Carousel>();
    carousel.scrollRect = strip.view;
    // The row is 16 high and 16 above the lower edge, so the dots lie over the strip between 16
    // and 32 units from the bottom.
    carousel.PositionContainer = Row(place, "Dots", DOT_SIZE).DockBottom(DOT_SIZE, DOT_SIZE).Align(Alignment::Center);
    return carousel;
}

MainMenuBottomNavBlockBehaviour& BuildBottomBar(Node& place) {
    const Element bar = Row(place, "Navigation").Fill(Theme::Surface());
    // Builds one button with an icon and a caption. If `colors` is given, it receives a switcher
    // for each of the two, through which the bar recolours them later. Settings passes null
    // because it stands for no book and is never marked as selected.
    const auto item = [&](std::string_view name, Icon icon, std::string_view caption,
                          MainMenuBottomNavBlockBehaviour::Switches* colors) {
        const Element button =
            Column(bar, name).Grow().Height(Theme::BAR_HEIGHT).Align(Alignment::Center).TakeHits().Clickable();
        button.Get<Button>().SetTints({.disabled = Color::White()}); // The bar dims a button itself.
        for (const Element& part :
             {Symbol(button, "Icon", icon), Caption(button, "Caption", caption).Bold().SingleLine()}) {
            // The colour component must be on the same node as the switcher, since UpdateState()
            // looks it up there to dim a button.
            part.Add<Skins::SwitchableBackgroundColor>(Skins::ColorSchemeCode::TEXT_MEDIUM);
            if (colors)
                colors->emplace_back(part.Add<Skins::ImageColorSwitcher>());
        }
        return button;
    };
    auto& nav = bar.Add<MainMenuBottomNavBlockBehaviour>();
    nav.ButtonHome = item("Home", Icon::Home, "Home", &nav.ColorSwitcherHome);
    nav.ButtonDaily = item("Daily", Icon::CalendarToday, "Daily", &nav.ColorSwitcherDaily);
    nav.ButtonMyArtworks = item("MyArtworks", Icon::Collections, "My Artworks", &nav.ColorSwitcherMyArtworks);
    nav.ButtonRewards = item("Rewards", Icon::CardGiftcard, "Rewards", &nav.ColorSwitcherRewards);
    nav.ButtonSettings = item("Settings", Icon::Settings, "Settings", nullptr).With<SettingsWindowToggle>();
    return nav;
}

// The preloader is a screen of its own with its own sort order, so it can cover the menu whatever
// the order of the nodes inside the menu.
CanvasGroup& BuildPreloader(Node& root) {
    const Element cover = PortraitScreen(root, "Preloader", SortOrder::PRELOADER).Fill(Theme::Paper());
    Spinner(cover, "Spinner").Pin(Alignment::Center);
    return cover.Add<CanvasGroup>();
}

} // namespace

void BuildMenuScene(Node& root) {
    using SafeArea = ChangeWithSafeZoneBehaviour;
    const Element screen = PortraitScreen(root, "Menu").Fill(Theme::Paper());
    auto& view = screen.Add<MainView>();
    auto& collapse = screen.Add<ScrollHideBannerController>();
    auto& banners = screen.Add<ChallengeBannersAndCarouselController>();
    auto& carousel = screen.Add<CarouselBuilder>();
    auto& navigation = screen.Add<MainMenuBottomNavBlockSwitcher>();

    const Element column = Column(screen, "Column");
    Panel(column, "Notch").With<LayoutElement>().Add<SafeArea>(SafeArea::ChangeStrategy::ChangeLayoutElementHeight);
    view.LevelProgressBarController = BuildLevelBar(column);

    // The body takes the remaining height, and inside it the gallery does the same. Height given
    // up by a collapsing banner therefore goes to the gallery.
    const Element body = Column(column, "Body").Grow();
    body.Add<BannerCarouselPaddingModify>().additionalPadding = {.top = Theme::GAP / 2};
    body.Add<BannerChallengePaddingModify>().additionalPadding = {.top = Theme::GAP / 2};
    carousel.Carousel = BuildCarousel(BannerSlot<BannerCarouselPanelActivitySwitch>(body, "Carousel", collapse));
    const Element challenge = BannerSlot<BannerChallengePanelActivitySwitch>(body, "Challenge", collapse);
    banners.weeklyBanner = BuildWeeklyChallengeBanner(challenge.Inset(Theme::MARGIN, 0));
    GalleryHeaderBuilder& tabs = BuildTabs(body);
    GridBuilder::MultiGridBuilder& gallery = BuildGallery(body, tabs);
    // Only an empty place of the right height. The switcher puts the bar into it when it is
    // created.
    navigation.container = Panel(body, "BottomBar").Height(Theme::BAR_HEIGHT);
    // The panel covers the body but not the level bar above, so the button that opened it stays
    // within reach to close it.
    BuildAchievementsPanel(body, root);
    // This goes into the column and not into the body, so it lies below the bottom bar and the
    // achievements panel doesn't cover it.
    BannerSpace(column);

    // All three controllers must refer to the same gallery, and in the next line to the same tabs,
    // or they would follow different selections and scroll positions.
    collapse.multiGridBuilder = banners.gridBuilder = carousel.gridBuilder = gallery;
    navigation.headerBuilder = banners.headerBuilder = carousel.galleryHeaderBuilder = tabs;
    // The switcher reads this template, its container and its headerBuilder in OnCreate(), so all
    // three must be set before that runs.
    navigation.templateFull = BuildBottomBar;
    banners.carouselBuilder = carousel;
    banners.bottomNavPanel = navigation;
    carousel.imageTemplate = BuildImageBanner;
    carousel.challengeTemplate = BuildCountdownBanner;
    carousel.dotTemplate = BuildDot;

    view.PreloaderCanvasGroup = BuildPreloader(root);
    BuildChallengePopups(root);
    BuildMenuPopups(root);
    BuildProgressToasts(BuildToasts(root));
}

} // namespace UI::MainMenu
