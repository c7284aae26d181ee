#pragma once

#include "Gallery/Grid/MainMenuBuilder.h"
#include "Gallery/Tiles/UIGridItemsConteiner.h"
#include "Platform/Scene/Template.h"
#include "SharedUI/Components/ScrolledGridLayoutGroup.h"

namespace UI::MainMenu::GridBuilder {

/// Fills the recycling grid of its node with the tiles of a list. Both builders of the gallery stand on it.
class TileGrid : public Platform::Component {
public:
    Platform::Template<UIGridItemsConteiner> CellTemplate;
    /// While it is off, cells keep what they show, and load nothing.
    bool bindsCells = true;

    [[nodiscard]] Components::ScrolledGridLayoutGroup& Grid() const {
        return Owner().Require<Components::ScrolledGridLayoutGroup>();
    }
    [[nodiscard]] Platform::ScrollView& Scroll() const { return *Grid().ParentScrollRect; }
    /// 1 at the top.
    [[nodiscard]] float Position() const { return Scroll().NormalizedPosition(Platform::Axis::Vertical); }
    void SetPosition(float position) const { Scroll().SetNormalizedPosition(Platform::Axis::Vertical, position); }

    [[nodiscard]] const std::vector<MainMenuGridElement>& GridElements() const { return gridElements; }
    void SetGridElements(std::vector<MainMenuGridElement> elements);
    /// Also lays out, and so loads, a viewport's height above and below what is seen.
    void Preload() const;
    /// Does nothing if the list has no such picture.
    void ScrollToPageDelayed(std::uint32_t pageId);
    /// At the end of the frame, once the layout is done.
    Platform::Routine ScrollDelayed(float position);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChangeVisibleItemHandler(int cellIndex, int virtualIndex);
    void OnNotEnoughElementsHandler(int missing);
    void AddItem();

    std::vector<MainMenuGridElement> gridElements;
    std::vector<Platform::Handle<UIGridItemsConteiner>> gridPages; ///< The cells.
};

} // namespace UI::MainMenu::GridBuilder
