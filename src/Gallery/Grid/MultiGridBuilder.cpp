/*
 * Builds a row of book pages inside the paged outer view and keeps one of them active. The first
 * ShowBook builds the pages through FillPages, and later calls only set the outer view's target.
 * That view then answers with events: a new target moves tile binding and the tab highlight,
 * arrival sends the page left behind back to its top, and visibility sets a page's alpha. An index
 * into contentBookDatas is also the page number in the outer view and the sibling index of the
 * node, so the three must change together. Entries are added but never removed.
 */
#include "Gallery/Grid/MultiGridBuilder.h"

#include "Core/Content/Library.h"
#include "Core/DailyImages/DailyImagesManager.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Gallery/Tabs/GalleryHeaderBuilder.h"

#include <algorithm>

namespace UI::MainMenu::GridBuilder {

using namespace Platform;
using Content::Book;
using Game::GameManager;
using Utility::Logs::DebugLog;

namespace {

// Called after the pages are sorted, so the daily picture comes first whatever the order. It has
// to pass CanPreview but not IsShown, so one that still counts as a future picture is let in.
void AddDailyImage(MainMenuBuilder::PageList& pages) {
    const auto daily = Content::Library::Pages().Get(DailyImages::DailyImagesManager::GetDailyPageId());
    if (daily && MainMenuBuilder::CanPreview(*daily))
        pages.insert(pages.begin(), daily);
}

} // namespace

void ReportContentCheck(bool hasContent) {
    if (hasContent)
        return GameManager::Events().ContentCheckCompleted.Raise();
    DebugLog::LogError("GridBuilder: failed - no pages to build");
    GameManager::OnContentLoadingFailed();
}

void MultiGridBuilder::OnStart() {
    // The handler reads activeContentBook at the click, so one subscription serves whichever page
    // is active by then. Position 1 is the top.
    scrollToUpButton->Clicked.Add(this,
                                  [this] { activeContentBook->StartRoutine(activeContentBook->ScrollDelayed(1)); });
    headerBuilder->Init(*this);
}

// The content check is reported on each call, before anything is built. The call that builds the
// gallery ignores its argument, even null: FillPages takes the page to open from the tab strip.
void MultiGridBuilder::ShowBook(const std::shared_ptr<Book>& book) {
    ReportContentCheck(!MainMenuBuilder::ShownBooks().empty());
    if (contentBookDatas.empty())
        FillPages();
    else if (book)
        Target(book->alias);
}

void MultiGridBuilder::FillPages() {
    const GameManager& hub = GameManager::Instance();
    for (const auto& book : MainMenuBuilder::ShownBooks()) {
        TileGrid& tiles = CreateInnerScroll(book, int(contentBookDatas.size()));
        CreateInnerScrollElement(contentBookDatas.back(), MainMenuBuilder::OrderedPages(book->Pages(), book.get()));
        // The position is handed over by value, because activating a page below leads to
        // UpdateScrollRectPosition, which overwrites LastPagePosition.
        if (book->alias == hub.LastUsedBookAlias)
            StartRoutine(RestorePosition(tiles, hub.LastPagePosition));
    }
    if (contentBookDatas.empty())
        return;

    contentBookDatas[0].Tiles->Grid().OnAllElementsPlaced.Add(this, &MultiGridBuilder::OnFirstPagePlaced);
    // The order from here on matters. The page count sets the step from which Target computes its
    // position, and Target raises TargetPageChanged at once, so without the handlers in place the
    // first page would never start to bind its tiles.
    UpdatePageCount();
    scrollRectOuter->TargetPageChanged.Add(this, &MultiGridBuilder::UpdateActivePage);
    scrollRectOuter->ActivePageChanged.Add(this, &MultiGridBuilder::UpdateHiddenPage);
    scrollRectOuter->VisiblePageChanged.Add(this, &MultiGridBuilder::UpdateVisibleInnerScroll);
    Target(headerBuilder->ActiveBookAlias());
}

TileGrid& MultiGridBuilder::CreateInnerScroll(const std::shared_ptr<Book>& book, int index) {
    TileGrid& tiles = Instantiate(galleryPageTemplate, *pagesContainer);
    tiles.CellTemplate = book->alias == Book::SPECIAL_ALIAS_STORIES ? comicsTemplate : pageAndPromoTemplate;
    tiles.bindsCells = false;

    ScrollView& scroll = tiles.Scroll();
    scroll.Owner().SetName("InnerScroll_" + book->alias);
    scroll.Owner().SetSiblingIndex(index);
    // Inactive pages are ignored, or the reset to the top in UpdateHiddenPage would overwrite the
    // position saved for the active page.
    scroll.ValueChanged.Add(this, [this, page = Handle(tiles)] {
        if (page == activeContentBook)
            UpdateScrollRectPosition();
    });
    contentBookDatas.insert(contentBookDatas.begin() + index,
                            {book, tiles, scroll.viewport->Owner().Require<CanvasGroup>()});
    return tiles;
}

void MultiGridBuilder::CreateInnerScrollElement(const ContentBookData& entry, MainMenuBuilder::PageList pages) {
    const std::string& alias = entry.Book->alias;
    if (alias == Book::SPECIAL_ALIAS_ALL)
        AddDailyImage(pages);
    // These two books get no offers.
    const bool preferCommon = alias == Book::SPECIAL_ALIAS_DAILY || alias == Book::SPECIAL_ALIAS_STORIES;
    // Preload raises this to 1 later, one grid at a time.
    entry.Tiles->Grid().SetAdditionalPreLoadingPage(0);
    entry.Tiles->SetGridElements(MainMenuBuilder::MixCrossPromo(preferCommon, pages, int(pages.size())));
}

void MultiGridBuilder::UpdatePageCount() {
    scrollRectOuter->SetPages({int(contentBookDatas.size()), 1});
    // A newly made inner view has no parent until this runs, and would keep sideways drags to
    // itself.
    scrollRectOuter->UpdateChildren();
}

void MultiGridBuilder::RebuildOrAddBook(const std::shared_ptr<Book>& book) {
    if (!book)
        throw std::invalid_argument("book");
    if (!IndexOf(book->alias)) {
        // Sorts the new book among those that already have a page, to find its index. With pages
        // for A and C, a book B that sorts between them gets index 1 and C moves to 2.
        std::vector books{book};
        for (const ContentBookData& entry : contentBookDatas)
            books.push_back(entry.Book);
        books = Content::BooksFilterExtensions::SortedByOrderAndName(std::move(books));
        CreateInnerScroll(book, int(std::ranges::find(books, book) - books.begin()));
        UpdatePageCount();
        // A new count changes the step between pages, so the target has to be computed again even
        // if the active book keeps its index: page 1 lies at 0.5 among three pages, but at a third
        // among four.
        Target(headerBuilder->ActiveBookAlias());
    }
    // Unlike IsShown, this does not ask for a preview, so pictures that cannot be previewed
    // offline are listed as well.
    const auto isReleased = [](const Content::Page& page) { return !page.IsFuturePicture(); };
    CreateInnerScrollElement(contentBookDatas[*IndexOf(book->alias)],
                             MainMenuBuilder::OrderedPages(book->Pages(), book.get(), isReleased));
}

std::optional<int> MultiGridBuilder::IndexOf(std::string_view alias) const {
    const auto found =
        std::ranges::find_if(contentBookDatas, [&](const auto& entry) { return entry.Book->alias == alias; });
    return found == contentBookDatas.end() ? std::nullopt : std::optional(int(found - contentBookDatas.begin()));
}

void MultiGridBuilder::Target(std::string_view alias) {
    if (const std::optional<int> index = IndexOf(alias))
        scrollRectOuter->ChangeTargetPage(*index, Axis::Horizontal);
}

// Negative and too large indexes are allowed and give an empty handle; UpdateActivePage and the
// preloading loop use that as their range check.
Handle<ScrollView> MultiGridBuilder::GetInnerScroll(int index) const {
    return index >= 0 && index < int(contentBookDatas.size()) ? &contentBookDatas[index].Tiles->Scroll() : nullptr;
}

void MultiGridBuilder::ScrollToPageImmediate(std::uint32_t pageId) {
    if (activeContentBook)
        activeContentBook->ScrollToPageDelayed(pageId);
}

void MultiGridBuilder::UpdateActivePage(int page) {
    if (!GetInnerScroll(page))
        return DebugLog::LogError("MultiGridBuilder.UpdateActivePage: no page found!");
    const ContentBookData& entry = contentBookDatas[page];
    // The same grid comes back under another number when RebuildOrAddBook inserts a page before
    // it; nothing has to be switched then.
    if (entry.Tiles == activeContentBook)
        return;
    if (activeContentBook)
        activeContentBook->bindsCells = false;
    activeContentBook = entry.Tiles;
    // Must precede UpdateVisibility: a cell reported while the flag is false gets its kind but no
    // content.
    activeContentBook->bindsCells = true;
    UpdatePositionDelayed();
    activeContentBook->Grid().UpdateVisibility();
    headerBuilder->ToggleHeaderHighlight(entry.Book);
}

// Runs on arrival and not on the change of target, so the page left behind does not jump to its
// top while it is still sliding out.
void MultiGridBuilder::UpdateHiddenPage(int previous, int /*next*/) {
    if (const Handle<TileGrid>& left = contentBookDatas.at(previous).Tiles; left != activeContentBook)
        left->SetPosition(1);
}

void MultiGridBuilder::UpdateVisibleInnerScroll(int index, bool visible) {
    contentBookDatas.at(index).CanvasGroup->SetAlpha(visible ? 1 : 0);
}

void MultiGridBuilder::OnFirstPagePlaced() {
    // Goes through all the pages, since a book inserted in the meantime may have moved the first
    // one from index 0. Once removed, later rebuilds cannot announce the finished menu again.
    for (const ContentBookData& entry : contentBookDatas)
        entry.Tiles->Grid().OnAllElementsPlaced.Remove(this, &MultiGridBuilder::OnFirstPagePlaced);
    scrollRectOuter->ForceSnapEnd(); // Or a player who comes back would see every book before theirs slide past.
    StartRoutine(GridExpandPreLoadingPageDelayed());
    GameManager::Events().OnMainMenuBuildingCompleted.Raise();
}

Routine MultiGridBuilder::GridExpandPreLoadingPageDelayed() {
    // One page a frame, outward from the one in view, and the later of two neighbours first.
    const int active = IndexOf(headerBuilder->ActiveBookAlias()).value_or(0);
    // With page 2 active among five, the order is 2, 3, 1, 4, 0. Twice the count is enough steps
    // to reach the far end from either edge; indexes outside the row are skipped before the wait
    // and cost no frame.
    for (int step = 0; step < 2 * int(contentBookDatas.size()); ++step) {
        const int index = active + (step % 2 ? (step + 1) / 2 : -step / 2);
        if (!GetInnerScroll(index))
            continue;
        co_await NextFrame();
        contentBookDatas[index].Tiles->Preload();
    }
}

Routine MultiGridBuilder::RestorePosition(Handle<TileGrid> tiles, float position) {
    co_await EndOfFrame(); // The cells are sized now, and laid out in the next frame.
    co_await tiles->ScrollDelayed(position);
    // The banner has collapsed in answer to that, and changed what the position means.
    co_await tiles->ScrollDelayed(position);
}

Routine MultiGridBuilder::UpdatePosition() {
    co_await EndOfFrame();
    if (activeContentBook)
        UpdateScrollRectPosition();
}

void MultiGridBuilder::UpdateScrollRectPosition() {
    constexpr int ROWS_BEFORE_BUTTON = 3;
    const float position = GameManager::Instance().LastPagePosition = activeContentBook->Position();
    const auto& grid = activeContentBook->Grid();
    // The position that brings the first tile of the fourth row to the top; with two columns that
    // is tile 6. Positions fall from 1 as the player scrolls down, so a smaller one means that
    // more than three rows have gone by. A threshold of 1 or more keeps the button hidden.
    const float threshold = grid.GetScrollPosition(grid.ConstraintCount() * ROWS_BEFORE_BUTTON);
    scrollToUpButton->Owner().SetActive(threshold < 1 && position < threshold);
}

} // namespace UI::MainMenu::GridBuilder
