/*
 * Builds a tab for each shown book and keeps the tabs, the grid and the remembered selection in
 * step. A tab's toggle raises the hub's event, and the handler here shows the book, stores its
 * alias and moves the strip. Init has to come before any selection, since it supplies the grid
 * that the handler calls.
 */
#include "Gallery/Tabs/GalleryHeaderBuilder.h"

#include "Analytics/CustomEventReporter.h"
#include "Core/Content/Book.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/StringExtension.h"
#include "Gallery/Grid/MainMenuBuilder.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"

#include <algorithm>

namespace UI::MainMenu {

using namespace Platform;
using Content::Book;
using Game::GameManager;

void GalleryHeaderBehaviour::Init(std::shared_ptr<Content::Book> book, ToggleGroup& group) {
    Book = std::move(book);
    Owner().SetName("GalleryHeader_" + Book->alias);
    Label->SetText(Utility::StringExtension::CapitalizeFirst(Book->alias));
    ToggleButton->SetGroup(group);
    ToggleButton->ValueChanged.Add(this,
                                   [this](bool isOn) { GameManager::Events().BookSelectionChanged.Raise(Book, isOn); });
}

void GalleryHeaderBuilder::OnCreate() {
    ScrollRectItem->ValueChanged.Add(this,
                                     [](Vec2 position) { GameManager::Instance().LastHeaderPosition = position; });
    GameManager::Events().BookSelectionChanged.Add(this, &GalleryHeaderBuilder::OnBookSelectionChanged);
}

void GalleryHeaderBuilder::Init(GridBuilder::IGridController& builder) {
    gridBuilder = builder;
    Fill();
    firstRun = false;
}

void GalleryHeaderBuilder::ReFill() {
    for (const auto& tab : std::exchange(galleryHeaders, {}))
        Destroy(tab->Owner());
    Fill();
}

void GalleryHeaderBuilder::Fill() {
    const auto books = GridBuilder::MainMenuBuilder::ShownBooks();
    // The book of the player's own images does not count as a choice. With it and one other book
    // the count is 1 and the strip is hidden; with two others it stays.
    if (std::ranges::count_if(books, [](const auto& book) { return book->alias != Book::SPECIAL_ALIAS_MY_IMAGES; }) <=
        1)
        Hide();
    for (const auto& book : books)
        galleryHeaders.emplace_back(Instantiate(HeaderTemplateRegular, *Container))
            ->Init(book, Owner().Require<ToggleGroup>());
    // Without tabs there is nothing to select, and index 0 below would be out of range.
    if (books.empty())
        return gridBuilder->ShowBook(nullptr);

    const GameManager& hub = GameManager::Instance();
    // If the last used book has no tab and the book of all pages is at index 2, tab 2 is selected;
    // if that is absent too, tab 0.
    const int first = IndexOf(hub.LastUsedBookAlias).value_or(IndexOf(Book::SPECIAL_ALIAS_ALL).value_or(0));
    galleryHeaders[first]->ToggleButton->SetIsOn(true);
    // The position is taken now, before the strip's first layout reports another.
    StartRoutine(UpdateSelfScrollerPosition(hub.LastHeaderPosition));
}

void GalleryHeaderBuilder::Hide() {
    if (!placeholder)
        return;
    placeholder->SetActive(false);
    if (auto* element = Owner().GetInParents<LayoutElement>()) {
        element->SetMinHeight(0);
        element->SetPreferredHeight(0);
    }
}

std::optional<int> GalleryHeaderBuilder::IndexOf(std::string_view alias) const {
    const auto found = std::ranges::find_if(galleryHeaders, [&](const auto& tab) { return tab->Book->alias == alias; });
    return found == galleryHeaders.end() ? std::nullopt : std::optional(int(found - galleryHeaders.begin()));
}

void GalleryHeaderBuilder::SelectBook(const std::shared_ptr<Book>& book) {
    if (const std::optional<int> index = book ? IndexOf(book->alias) : std::nullopt)
        galleryHeaders[*index]->ToggleButton->SetIsOn(true);
}

void GalleryHeaderBuilder::ToggleHeaderHighlight(const std::shared_ptr<Book>& book) {
    // While the flag is set, the toggle's event still updates the alias and the strip, but does
    // not ask the grid to show the book again.
    ignoreHeaderToggle = true;
    SelectBook(book);
    ignoreHeaderToggle = false;
}

void GalleryHeaderBuilder::OnBookSelectionChanged(const std::shared_ptr<Book>& book, bool isOn) {
    // The tab that is switched off reports here too. A refill that selects the active book again
    // also ends here, so the grid is not told twice.
    if (!isOn || book->alias == activeBookAlias)
        return;
    GameManager& hub = GameManager::Instance();
    // Set before ShowBook, so that a repeated event for this book during that call returns above.
    activeBookAlias = book->alias;
    // The first fill leaves the remembered page position as it is. Later changes of book stop the
    // old movement before the new book is shown, and start from 1.
    if (!firstRun) {
        gridBuilder->UnsubscribeUpdatePosition();
        gridBuilder->ScrollRectItem().StopMovement();
        hub.LastPagePosition = 1;
    }
    if (!ignoreHeaderToggle)
        gridBuilder->ShowBook(book);
    if (!firstRun)
        gridBuilder->UpdatePositionDelayed();
    hub.LastUsedBookAlias = book->alias;
    scrollMagnet->ScrollTo(IndexOf(book->alias).value_or(-1));
    Analytics::CustomEventReporter::EventCategoryOpen(book->alias);
}

Routine GalleryHeaderBuilder::UpdateSelfScrollerPosition(Vec2 position) {
    co_await Seconds(0.01f);
    co_await EndOfFrame(); // The tabs have no size before their first layout.
    // A position close to zero is not restored: (0.05, 0) gives 0.0025 and is skipped, while (0.5,
    // 0) gives 0.25 and is applied.
    if (glm::dot(position, position) > 0.01f)
        ScrollRectItem->SetNormalizedPosition(position);
    // The tabs must be measured before ScrollTo, which does nothing while the list of positions is
    // empty.
    scrollMagnet->UpdateItems();
    scrollMagnet->ScrollTo(IndexOf(activeBookAlias).value_or(0));
}

} // namespace UI::MainMenu
