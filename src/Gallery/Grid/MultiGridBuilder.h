#pragma once

#include "Gallery/Grid/IGridController.h"
#include "Gallery/Grid/PagedScroll.h"
#include "Gallery/Grid/TileGrid.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace UI::MainMenu {
class GalleryHeaderBuilder;
}

namespace UI::MainMenu::GridBuilder {

/// Tells the hub whether the gallery has anything to show.
void ReportContentCheck(bool hasContent);

/// The gallery: a row of pages, one for each book, each a grid of tiles. The tab strip's first selection builds it.
/// Only the page that is the target binds its tiles.
class MultiGridBuilder : public Platform::Component, public IGridController {
public:
    Platform::Template<UIGridItemsConteiner> pageAndPromoTemplate;
    Platform::Template<UIGridItemsConteiner> comicsTemplate; ///< For the book of stories.
    /// A nested scroll view whose viewport has a canvas group; it returns the grid that is its content.
    Platform::Template<TileGrid> galleryPageTemplate;
    Platform::Handle<Platform::Node> pagesContainer;
    Platform::Handle<UIScrollRectOuter> scrollRectOuter;
    Platform::Handle<GalleryHeaderBuilder> headerBuilder;
    Platform::Handle<Platform::Button> scrollToUpButton;

    [[nodiscard]] Platform::ScrollView& ScrollRectItem() const override { return *scrollRectOuter; }
    void ShowBook(const std::shared_ptr<Content::Book>& book) override;
    void ScrollToPageImmediate(std::uint32_t pageId) override;
    void UpdatePositionDelayed() override { StartRoutine(UpdatePosition()); }
    void UnsubscribeUpdatePosition() override {}

    /// Lists the book's pictures anew, and gives it a page if it has none. Throws std::invalid_argument for null.
    void RebuildOrAddBook(const std::shared_ptr<Content::Book>& book);
    /// Empty if there is no such page.
    [[nodiscard]] Platform::Handle<Platform::ScrollView> GetInnerScroll(int index) const;

private:
    struct ContentBookData {
        std::shared_ptr<Content::Book> Book;
        Platform::Handle<TileGrid> Tiles;
        Platform::Handle<Platform::CanvasGroup> CanvasGroup;
    };

    void OnStart() override;
    void FillPages();
    TileGrid& CreateInnerScroll(const std::shared_ptr<Content::Book>& book, int index);
    static void CreateInnerScrollElement(const ContentBookData& entry, MainMenuBuilder::PageList pages);
    void UpdatePageCount();
    [[nodiscard]] std::optional<int> IndexOf(std::string_view alias) const;
    void Target(std::string_view alias);

    void UpdateActivePage(int page);
    void UpdateHiddenPage(int previous, int next);
    void UpdateVisibleInnerScroll(int index, bool visible);
    void OnFirstPagePlaced();
    Platform::Routine GridExpandPreLoadingPageDelayed();
    Platform::Routine RestorePosition(Platform::Handle<TileGrid> tiles, float position);
    Platform::Routine UpdatePosition();
    void UpdateScrollRectPosition();

    std::vector<ContentBookData> contentBookDatas;
    Platform::Handle<TileGrid> activeContentBook;
};

} // namespace UI::MainMenu::GridBuilder
