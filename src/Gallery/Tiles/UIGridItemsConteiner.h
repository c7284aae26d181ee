#pragma once

#include "Gallery/Tiles/UICrossPromoItem.h"
#include "Gallery/Tiles/UIPageItem.h"

namespace UI::MainMenu::GridBuilder {

enum class GridItem { Unk, Page, CrossPromo, Stories };

/// One cell of a gallery grid. It shows one of its tiles, or neither; a story's cell has no offer tile.
class UIGridItemsConteiner : public Platform::Component, public Utility::ISimpleObjectPoolItem {
public:
    Platform::Handle<UIPageItem> PageItem;
    Platform::Handle<UICrossPromoItem> CrossPromoItem;

    [[nodiscard]] UIStoriesPageItem* StoriesItem() const { return dynamic_cast<UIStoriesPageItem*>(PageItem.Get()); }
    [[nodiscard]] GridItem ActiveItem() const { return activeItem; }

    void SetActiveItem(GridItem item) {
        activeItem = item;
        PageItem->Owner().SetActive(item == GridItem::Page || item == GridItem::Stories);
        if (CrossPromoItem)
            CrossPromoItem->Owner().SetActive(item == GridItem::CrossPromo);
    }

    void Release() override {
        PageItem->Release();
        if (CrossPromoItem)
            CrossPromoItem->Release();
    }

private:
    GridItem activeItem = GridItem::Unk;
};

} // namespace UI::MainMenu::GridBuilder
