#pragma once

#include <cstdint>
#include <memory>

namespace Content {
class Book;
}

namespace Platform {
class ScrollView;
}

namespace UI::MainMenu::GridBuilder {

/// The gallery, as the tab strip drives it.
class IGridController {
public:
    virtual ~IGridController() = default;

    /// The view that stops when the book changes.
    [[nodiscard]] virtual Platform::ScrollView& ScrollRectItem() const = 0;
    /// Null if there is no tab.
    virtual void ShowBook(const std::shared_ptr<Content::Book>& book) = 0;
    /// Brings that picture of the book in view to the top, at the end of the frame.
    virtual void ScrollToPageImmediate(std::uint32_t pageId) = 0;
    /// These begin and end the noting of the scroll position in the hub.
    virtual void UpdatePositionDelayed() = 0;
    virtual void UnsubscribeUpdatePosition() = 0;
};

} // namespace UI::MainMenu::GridBuilder
