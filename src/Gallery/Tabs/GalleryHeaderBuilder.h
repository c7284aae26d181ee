#pragma once

#include "Gallery/Grid/IGridController.h"
#include "Gallery/Tabs/UIScrollViewportMagnet.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI::MainMenu {

/// The tab of one book.
class GalleryHeaderBehaviour : public Platform::Component {
public:
    Platform::Handle<Platform::Text> Label;
    Platform::Handle<Platform::Toggle> ToggleButton;
    std::shared_ptr<Content::Book> Book;

    void Init(std::shared_ptr<Content::Book> book, Platform::ToggleGroup& group);
};

/// The strip of tabs. Every change of tab goes through the hub, so that the bottom bar hears of it too.
class GalleryHeaderBuilder : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::ToggleGroup>;

    Platform::Template<GalleryHeaderBehaviour> HeaderTemplateRegular;
    Platform::Handle<Platform::Node> Container; ///< Its first child is not a tab.
    Platform::Handle<Platform::ScrollView> ScrollRectItem;
    /// Gives the strip its place, and is hidden when there is nothing to choose. It must not hold the builder or the
    /// tabs.
    Platform::Handle<Platform::Node> placeholder;
    Platform::Handle<GridBuilder::UIScrollViewportMagnet> scrollMagnet;

    /// Makes the tabs, and selects the book that was last used.
    void Init(GridBuilder::IGridController& builder);
    void ReFill();
    /// As a tap on its tab would; nothing for a book without one.
    void SelectBook(const std::shared_ptr<Content::Book>& book);
    /// For the gallery, which is showing that book already.
    void ToggleHeaderHighlight(const std::shared_ptr<Content::Book>& book);
    [[nodiscard]] const std::string& ActiveBookAlias() const { return activeBookAlias; }

private:
    void OnCreate() override;
    void Fill();
    void Hide();
    [[nodiscard]] std::optional<int> IndexOf(std::string_view alias) const;
    void OnBookSelectionChanged(const std::shared_ptr<Content::Book>& book, bool isOn);
    Platform::Routine UpdateSelfScrollerPosition(Platform::Vec2 position);

    Platform::Handle<GridBuilder::IGridController> gridBuilder;
    std::vector<Platform::Handle<GalleryHeaderBehaviour>> galleryHeaders;
    std::string activeBookAlias;
    bool firstRun = true;
    bool ignoreHeaderToggle = false;
};

} // namespace UI::MainMenu
