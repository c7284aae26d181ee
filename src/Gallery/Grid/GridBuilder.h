#pragma once

#include "Gallery/Grid/IGridController.h"
#include "Gallery/Grid/TileGrid.h"

namespace UI {
class GridAutoScaler;
}

namespace UI::MainMenu {
class GalleryHeaderBuilder;
}

namespace UI::MainMenu::GridBuilder {

/// A gallery of one grid, whose content changes with the tab. The menu uses the paged one instead.
class GridBuilder : public Platform::Component, public IGridController {
public:
    Platform::Template<UIGridItemsConteiner> PageAndPromoTemplate;
    Platform::Handle<TileGrid> Container;
    Platform::Handle<GalleryHeaderBuilder> HeaderBuilder;

    [[nodiscard]] Platform::ScrollView& ScrollRectItem() const override { return Container->Scroll(); }
    void ShowBook(const std::shared_ptr<Content::Book>& book) override { Build(book.get()); }
    void ScrollToPageImmediate(std::uint32_t pageId) override { Container->ScrollToPageDelayed(pageId); }
    void UpdatePositionDelayed() override { StartRoutine(UpdatePosition()); }
    void UnsubscribeUpdatePosition() override { ScrollRectItem().ValueChanged.RemoveAll(this); }

private:
    void OnStart() override;
    /// Without a book it shows the whole library.
    void Build(const Content::Book* book);
    void OnAllElementsPlaced();
    Platform::Routine PreloadNextFrame();
    Platform::Routine UpdatePosition();

    std::string activeBookAlias;
};

/// Keeps a grid from laying itself out until it is first shown.
class UIGridController : public Platform::Component {
public:
    Platform::Handle<Platform::GridLayout> gridLayout;
    Platform::Handle<GridAutoScaler> gridAutoScaler;
    Platform::Handle<Platform::ScrollView> ScrollRectItem;

    void Toggle(bool isActive);

private:
    bool built = false;
};

} // namespace UI::MainMenu::GridBuilder
