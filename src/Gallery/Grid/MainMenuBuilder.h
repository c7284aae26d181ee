#pragma once

#include <memory>
#include <vector>

namespace Ads::CrossPromo {
struct CrossPromoOffer;
}

namespace Content {
class Book;
class Page;
} // namespace Content

namespace UI::MainMenu::GridBuilder {

/// One place in a gallery grid: a picture or an offer.
struct MainMenuGridElement {
    [[nodiscard]] bool IsCrossPromo() const { return CrossPromoData != nullptr; }

    std::shared_ptr<Content::Page> PageData;
    std::shared_ptr<::Ads::CrossPromo::CrossPromoOffer> CrossPromoData;
};

/// What the gallery lists, and in which order.
struct MainMenuBuilder {
    using PageList = std::vector<std::shared_ptr<Content::Page>>;

    /// Whether its tile could show anything, with the network as it is.
    static bool CanPreview(const Content::Page& page);
    static bool IsShown(const Content::Page& page);
    /// Those that have a page to show, in the order of their tabs.
    static std::vector<std::shared_ptr<Content::Book>> ShownBooks();
    /// The pages that pass the test, in the book's order of display. The book may be null.
    static PageList OrderedPages(PageList pages, const Content::Book* book,
                                 bool (*keep)(const Content::Page&) = IsShown);

    /// Puts offers among the pages at the server's interval, unless `preferCommon` or there are none to be had.
    static std::vector<MainMenuGridElement> MixCrossPromo(bool preferCommon, const PageList& pages, int pagesCount);
};

} // namespace UI::MainMenu::GridBuilder
