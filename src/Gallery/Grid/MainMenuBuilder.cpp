/*
 * Works out what the gallery lists: ShownBooks picks the books that get a page, OrderedPages
 * filters and sorts one book's pictures, and MixCrossPromo turns that list into grid elements with
 * offers in between. The functions keep no state, but they ask for the network's state at the time
 * of the call, so the same library can give different lists later.
 */
#include "Gallery/Grid/MainMenuBuilder.h"

#include "Ads/CrossPromo/CrossPromoManager.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/DeviceFacts.h"

#include <algorithm>

namespace UI::MainMenu::GridBuilder {

using ::Ads::CrossPromo::CrossPromoManager;
using ApplicationSupport::ExternalSettingsProvider;
using Platform::DeviceFacts;

bool MainMenuBuilder::CanPreview(const Content::Page& page) {
    return DeviceFacts::Current().IsNetworkReachable() || page.HasCachedPreview();
}

bool MainMenuBuilder::IsShown(const Content::Page& page) {
    return !page.IsFuturePicture() && CanPreview(page);
}

std::vector<std::shared_ptr<Content::Book>> MainMenuBuilder::ShownBooks() {
    using namespace Content::BooksFilterExtensions;
    auto books = SortedByOrderAndName(NotEmpty(Content::Library::Books()));
    std::erase_if(books, [](const auto& book) {
        // The empty alias stands for no book at all: with such a tab selected, the gallery would never be built.
        return book->alias.empty() ||
               std::ranges::none_of(book->Pages(), [](const auto& page) { return IsShown(*page); });
    });
    return books;
}

MainMenuBuilder::PageList MainMenuBuilder::OrderedPages(PageList pages, const Content::Book* book,
                                                        bool (*keep)(const Content::Page&)) {
    std::erase_if(pages, [&](const auto& page) { return !keep(*page); });
    const Content::Page::Comparer less = Content::Book::GetPageOrderComparer(book);
    // The arguments are swapped, so the pages run from the comparer's greatest to its least; pages
    // it holds equal keep the order they came in.
    std::ranges::stable_sort(pages, [&](const auto& a, const auto& b) { return less(b, a); });
    return pages;
}

std::vector<MainMenuGridElement> MainMenuBuilder::MixCrossPromo(bool preferCommon, const PageList& pages,
                                                                int pagesCount) {
    const auto grid = ExternalSettingsProvider::CrossPromoGridSettings();
    // Widened to 64 bits, so that adding the server's start to pagesCount cannot overflow an int.
    const std::int64_t start = grid.Start, interval = grid.Interval;

    ::Ads::CrossPromo::OfferList offers;
    if (!preferCommon && CrossPromoManager::HasOffers() && DeviceFacts::Current().IsNetworkReachable()) {
        // The server may name any start, and there is room for one offer a page at most.
        const auto wanted = int(std::min<std::int64_t>((pagesCount + start) / interval + 1, pagesCount));
        Utility::Logs::DebugLog::LogFormat("MainMenuBuilder: pages: {0}, offers: {1}", pagesCount, wanted);
        offers = ExternalSettingsProvider::CrossPromoPersists() ? CrossPromoManager::GetOffers(wanted)
                                                                : CrossPromoManager::GetRandomOffers(wanted);
        // Cuts a longer answer. The min keeps resize from padding a shorter one with empty offers,
        // which would become elements with neither picture nor offer.
        offers.resize(std::min(offers.size(), std::size_t(wanted)));
    }

    std::vector<MainMenuGridElement> elements;
    auto offer = offers.begin();
    for (const auto& page : pages) {
        // The places filled so far include the offers, hence interval + 1. With start 2 and
        // interval 3, offers take places 2 and 6, with three pictures between them. An offer goes
        // in just ahead of a picture, so the list never ends on one.
        if (offer != offers.end() && (std::ssize(elements) - start) % (interval + 1) == 0)
            elements.push_back({.CrossPromoData = *offer++});
        elements.push_back({.PageData = page});
    }
    return elements;
}

} // namespace UI::MainMenu::GridBuilder
