/*
 * Builds the node trees of the gallery: tiles, the cells that hold them, a scrolling page, the
 * strip of tabs and the frame around the pages. A builder creates its nodes, adds the behaviour
 * component and stores in its fields the parts it will need. The builders of cells, pages and tabs
 * are handed over as templates, so their nodes come into being only when the gallery and the tabs
 * are filled. BuildTabs has to run before BuildGallery, which takes its result. The cards of the
 * tiles start hidden, and it is left to the behaviours to show them.
 */
#include "Gallery/Layout/GalleryLayout.h"

#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Scrolling/GridAutoScaler.h"
#include "SharedUI/Skins/ColorSchemeSwitch.h"

namespace UI::MainMenu {

using namespace Platform;
using namespace GridBuilder;

namespace {

constexpr float COVER_MARGIN = 14;
constexpr float SIGN_MARGIN = 14;
constexpr float SIGN_SIZE = 76;
constexpr float TAB_LINE_HEIGHT = 8;
constexpr float SCROLL_BUTTON_MARGIN = Theme::MARGIN;
// Adds up from the bottom: the gap under the scroll-to-top button, a touch target for the button
// itself and a margin of air above it. If the button moves up or grows, this sum has to grow too.
constexpr float SCROLL_BUTTON_ROOM = SCROLL_BUTTON_MARGIN + Theme::TOUCH_TARGET + Theme::MARGIN;

/// An icon on a disc, in a corner of a tile.
Element Sign(Node& tile, std::string_view name, Icon icon, Alignment corner, Color color = Theme::Accent()) {
    const Element disc = Disc(tile, name, SIGN_SIZE, color).Border(Theme::HAIRLINE * 1.5f, Theme::Surface());
    // The icon takes 0.6 of the disc, about 46 of 76 units, which leaves some 15 units of colour
    // on each side.
    Symbol(disc, "Icon", icon, 0.6f * SIGN_SIZE).Ink(Theme::TextLight());
    return disc.Pin(corner, SIGN_MARGIN, SIGN_MARGIN).Hidden();
}

Element CornerBadge(Node& tile, std::string_view name, Alignment corner, std::string_view text = {}) {
    return Badge(tile, name, text).Pin(corner, SIGN_MARGIN, SIGN_MARGIN);
}

// The part that picture and episode tiles share. The caller gets the component, not the card, and
// reaches the card again through Owner() to add its own parts.
template <std::derived_from<UIPageItem> Tile>
Tile& BuildPageTile(Node& cell) {
    const Element card = Card(cell, "Page").Clickable().Hidden();
    Tile& tile = card.Add<Tile>();
    tile.Button = card;
    tile.LoadingSprite =
        Symbol(card, "Loading", Icon::Image, Theme::TOUCH_TARGET).Pin(Alignment::Center).Ink(Theme::Line());
    tile.PageCover = Picture(card, "Cover").Stretch(Theme::GAP); // Not rounded: most pictures have a frame.
    // There is no picture to show yet, and an enabled cover would lie over the loading symbol in
    // the middle of the card.
    tile.PageCover->SetEnabled(false);
    tile.CompletionSignComponents = {Sign(card, "Completed", Icon::Check, Alignment::TopRight)};
    return tile;
}

UIPageItem& BuildPictureTile(Node& cell) {
    auto& tile = BuildPageTile<UIPageItem>(cell);
    Node& card = tile.Owner();
    // The video, offline and completion signs are pinned to the same corner with the same margins,
    // so two of them shown at once would coincide.
    tile.VideoSignComponents = {Sign(card, "Video", Icon::PlayArrow, Alignment::TopRight, Theme::AccentDark())};
    tile.OfflinePictureIcon = Sign(card, "Offline", Icon::CloudOff, Alignment::TopRight, Theme::TextMedium());
    tile.NewItemIcon = CornerBadge(card, "New", Alignment::BottomLeft, "New").Hidden();
    tile.PageLabel =
        Picture(card, "Label").Size(SIGN_SIZE).Pin(Alignment::BottomRight, SIGN_MARGIN, SIGN_MARGIN).Hidden();

    // Date and countdown share one corner of this panel. Hiding the panel hides both, while the
    // choice between the two has to be made on the badges.
    const Element daily = Panel(card, "Daily").Hidden();
    tile.DailyImageComponents = {daily};
    tile.DailyImageLabelDate = CornerBadge(daily, "Date", Alignment::TopLeft);
    // A bare countdown says nothing; the clock tells that it runs to the next picture.
    const Element timer = CornerBadge(daily, "NextDaily", Alignment::TopLeft).Spacing(Theme::GAP / 3);
    // The badge already holds its text, so a symbol added now would stand behind it in the row.
    // Moving it to the front puts the clock before the digits.
    Symbol(timer, "Clock", Icon::Schedule, 0.6f * Theme::BADGE_HEIGHT)
        .Ink(Theme::TextLight())
        .Owner()
        .SetAsFirstSibling();
    tile.DailyImageLabelTimer = timer;
    return tile;
}

// An episode tile gets no video, offline, new or label parts and no countdown, so those fields
// keep their defaults. Code that works on the PageItem of a cell may meet either kind of tile.
UIStoriesPageItem& BuildEpisodeTile(Node& cell) {
    auto& tile = BuildPageTile<UIStoriesPageItem>(cell);
    // A veil leaves a rim of 14 units of the card free. Its corner radius is smaller by the same
    // 14, so its curve runs parallel to that of the card.
    const auto veil = [&](std::string_view name, Icon icon) {
        const Element cover =
            Column(tile.Owner(), name, Theme::GAP).Stretch(COVER_MARGIN).Align(Alignment::Center).Hidden();
        cover.Fill(Theme::AccentPale()).Rounded(Theme::CORNER_RADIUS - COVER_MARGIN);
        Symbol(cover, "Icon", icon, Theme::TOUCH_TARGET).Ink(Theme::Accent());
        return cover;
    };
    tile.blocker = veil("Locked", Icon::Lock);
    const Element waiting = veil("Waiting", Icon::Schedule);
    tile.DailyImageComponents = {waiting};
    // The label lies inside the waiting veil, so it appears and disappears with
    // DailyImageComponents.
    tile.DailyImageLabelDate = Label(waiting, "NextEpisode").Bold().Ink(Theme::AccentDark());
    tile.comicsNumber = CornerBadge(tile.Owner(), "Episode", Alignment::TopLeft);
    return tile;
}

UICrossPromoItem& BuildOfferTile(Node& cell) {
    const Element card = Card(cell, "Offer").Clickable().Hidden();
    auto& tile = card.Add<UICrossPromoItem>();
    tile.Button = card;
    tile.NoPictureText = Caption(card, "NoPicture", "More to play").Stretch(Theme::MARGIN);
    tile.OfferCover = Picture(card, "Cover").Stretch(COVER_MARGIN).Rounded(Theme::CORNER_RADIUS - COVER_MARGIN);
    // A badge as wide as the lane allows: a long name shrinks and then ends in an ellipsis.
    const Element lane = Row(card, "NameLane").Align(Alignment::Center).TakeHits(false);
    lane.DockBottom(Theme::BADGE_HEIGHT, SIGN_MARGIN).Inset(SIGN_MARGIN, 0);
    const Element name = Row(lane, "OfferName").Align(Alignment::Center).Padding(Theme::BADGE_HEIGHT / 3, 0);
    // The minimum width equals the height, so a name of one letter still gives a full circle and
    // not a narrow upright pill.
    name.Height(Theme::BADGE_HEIGHT).MinWidth(Theme::BADGE_HEIGHT).Fill(Theme::AccentDark()).Round().TakeHits(false);
    tile.Name = Caption(name, "Text").Bold().SingleLine().Ink(Theme::TextLight());
    CornerBadge(card, "AdMark", Alignment::TopLeft, "Ad").Fill(Theme::TextMedium());
    return tile;
}

GalleryHeaderBehaviour& BuildTab(Node& strip) {
    const Element tab =
        Row(strip, "Tab").Height(Theme::TOUCH_TARGET).MinWidth(Theme::TOUCH_TARGET).Align(Alignment::Center);
    tab.Padding(Theme::MARGIN, 0).TakeHits();
    auto& header = tab.Add<GalleryHeaderBehaviour>();
    header.ToggleButton = tab.Add<Toggle>();
    const Element label = Label(tab, "Name").Bold().SingleLine();
    header.Label = label;
    // The label takes its colour from the toggle of its own tab, so a change of selection needs no
    // separate repainting of the text.
    auto& color = label.Add<Skins::SwitchableToggleColor>();
    color.Toggle = header.ToggleButton;
    color.ActiveColor = Skins::ColorSchemeCode::ACCENT_DARK;
    return header;
}

} // namespace

// Both tiles are built into the cell and start hidden, so a recycled cell can change between a
// picture and an offer without building nodes.
UIGridItemsConteiner& BuildPictureCell(Node& grid) {
    auto& cell = Panel(grid, "Cell").Add<UIGridItemsConteiner>();
    cell.PageItem = BuildPictureTile(cell.Owner());
    cell.CrossPromoItem = BuildOfferTile(cell.Owner());
    return cell;
}

// CrossPromoItem stays unset here, so these cells suit lists without offers.
UIGridItemsConteiner& BuildEpisodeCell(Node& grid) {
    auto& cell = Panel(grid, "Cell").Add<UIGridItemsConteiner>();
    cell.PageItem = BuildEpisodeTile(cell.Owner());
    return cell;
}

TileGrid& BuildGalleryPage(Node& parent) {
    const auto page = ScrollPanel<UIScrollRectInner>(parent, "InnerScroll", Axis::Vertical);
    page.root.Width(Theme::SCREEN_WIDTH).Get<LayoutElement>().SetFlexibleHeight(1);
    // Drags are measured from the pivot, which must stand still while the banner above collapses.
    page.viewport.Pivot(0.5f, 0).With<CanvasGroup>();

    auto& grid = page.content.Add<Components::ScrolledGridLayoutGroup>();
    grid.ParentScrollRect = page.view;
    grid.Viewport = page.viewport;
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetChildAlignment(Alignment::Top);
    // The last row ends above the scroll-to-top button, which would cover its badges.
    grid.SetPadding({.top = Theme::GAP / 2, .bottom = SCROLL_BUTTON_ROOM});
    grid.SetCellSize(Vec2(Theme::SCREEN_WIDTH / 2)); // Until the sizer has run.
    auto& scaler = page.content.Add<GridAutoScaler>();
    scaler.RootElement = page.viewport;
    scaler.ScaleSpacing = true;
    // TileGrid looks up the layout group on its own node and scrolls through the group's
    // ParentScrollRect. It therefore has to sit on the content node beside the grid, with that
    // field set. CellTemplate is left to the caller, as a page can take either kind of cell.
    return page.content.Add<TileGrid>();
}

GalleryHeaderBuilder& BuildTabs(Node& column) {
    const Element slot = Panel(column, "Tabs").Height(Theme::TOUCH_TARGET + Theme::GAP / 2).Clip();
    const auto strip = ScrollPanel(slot, "TabStrip", Axis::Horizontal);
    strip.root.DockTop(Theme::TOUCH_TARGET);
    strip.content.AsRow().Padding(Theme::MARGIN, 0);
    // Without IgnoreLayout() the row would place the line as if it were one more tab. It starts
    // with a width of 0, so it can't be seen until it is given one.
    const Element line = Panel(strip.content, "Indicator")
                             .IgnoreLayout()
                             .Size(0, TAB_LINE_HEIGHT)
                             .Pin(Alignment::BottomLeft, 0, TAB_LINE_HEIGHT);
    line.Fill(Theme::Accent()).Round().TakeHits(false);

    auto& magnet = strip.root.Add<UIScrollViewportMagnet>();
    magnet.scrollRect = strip.view;
    magnet.magnetHandler = line.Add<UIScrollViewportMagnetHandler>();

    auto& tabs = slot.Add<GalleryHeaderBuilder>();
    tabs.HeaderTemplateRegular = BuildTab;
    tabs.Container = strip.content;
    tabs.ScrollRectItem = strip.view;
    tabs.placeholder = Panel(slot, "Placeholder");
    tabs.scrollMagnet = magnet;
    return tabs;
}

MultiGridBuilder& BuildGallery(Node& column, GalleryHeaderBuilder& tabs) {
    const Element area = Panel(column, "Gallery").Grow();
    const auto pages = ScrollPanel<UIScrollRectOuter>(area, "Books", Axis::Horizontal);
    pages.content.AsRow();
    // The pages scroll vertically inside this horizontal strip. With a step of 0 the wheel doesn't
    // move the strip sideways.
    pages.view.wheelStep = 0;
    pages.view.elasticity = 0.08f;

    auto& gallery = area.Add<MultiGridBuilder>();
    gallery.pageAndPromoTemplate = BuildPictureCell;
    gallery.comicsTemplate = BuildEpisodeCell;
    gallery.galleryPageTemplate = BuildGalleryPage;
    gallery.pagesContainer = pages.content;
    gallery.scrollRectOuter = pages.view;
    gallery.headerBuilder = tabs;
    // The button belongs to the area and not to a page, so it stays in place while the pages move
    // beneath it.
    gallery.scrollToUpButton =
        IconButton(area, "ScrollToTop", Icon::ExpandLess).Pin(Alignment::Bottom, 0, SCROLL_BUTTON_MARGIN).Hidden();
    return gallery;
}

} // namespace UI::MainMenu
