/*
 * Fills a single grid with a book's pages, mixed with promotion, and tells the game when the menu
 * is built. Build() sets the elements and waits for the grid to report them placed; only then is
 * the menu event raised and, a frame later, preloading started. The scroll position is kept in the
 * GameManager, so that a gallery built anew can return to it.
 */
#include "Gallery/Grid/GridBuilder.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Gallery/Grid/MultiGridBuilder.h"
#include "Gallery/Tabs/GalleryHeaderBuilder.h"
#include "SharedUI/Scrolling/GridAutoScaler.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;

void GridBuilder::OnStart() {
    Node* outermost = nullptr;
    // The walk goes on to the root instead of stopping at the first match, so the last one found
    // is the outermost.
    for (Node* node = &Owner(); node; node = node->Parent())
        if (node->Get<LayoutGroup>())
            outermost = node;
    if (outermost)
        Layout::RebuildNow(*outermost);

    Container->CellTemplate = PageAndPromoTemplate;
    if (ApplicationSupport::ApplicationSettingsProvider::Current().galleryEnabled)
        HeaderBuilder->Init(*this);
    else
        Build(nullptr);
    ReportContentCheck(!Container->GridElements().empty());
}

void GridBuilder::Build(const Content::Book* book) {
    const MainMenuBuilder::PageList source = book ? book->Pages() : Content::Library::Pages().All();
    activeBookAlias = book ? book->alias : "";
    Container->SetGridElements(MainMenuBuilder::MixCrossPromo(activeBookAlias == Content::Book::SPECIAL_ALIAS_DAILY,
                                                              MainMenuBuilder::OrderedPages(source, book),
                                                              int(source.size())));
    // The content may change again before the last one is placed; removing first keeps the menu
    // event from being raised twice.
    Container->Grid().OnAllElementsPlaced.RemoveAll(this);
    Container->Grid().OnAllElementsPlaced.Add(this, &GridBuilder::OnAllElementsPlaced);
    ScrollRectItem().StopMovement();
}

void GridBuilder::OnAllElementsPlaced() {
    Container->Grid().OnAllElementsPlaced.RemoveAll(this);
    StartRoutine(PreloadNextFrame());
    Game::GameManager::Events().OnMainMenuBuildingCompleted.Raise();
}

Routine GridBuilder::PreloadNextFrame() {
    co_await NextFrame();
    Container->Preload();
}

Routine GridBuilder::UpdatePosition() {
    Game::GameManager& hub = Game::GameManager::Instance();
    // Read before the listener below starts to overwrite it.
    const float position = hub.LastPagePosition;
    co_await EndOfFrame();
    ScrollRectItem().ValueChanged.Add(this, [&hub](Vec2 scrolled) { hub.LastPagePosition = scrolled.y; });
    // A position is restored only for the book it was left in.
    if (activeBookAlias == hub.LastUsedBookAlias)
        co_await Container->ScrollDelayed(position);
}

void UIGridController::Toggle(bool isActive) {
    // Only an activation marks the grid as built; an earlier call with false leaves the first
    // layout still to come.
    if (isActive && std::exchange(built, true))
        return;
    gridLayout->SetEnabled(isActive);
    gridAutoScaler->SetEnabled(isActive);
    if (isActive)
        gridAutoScaler->UpdateLayout();
}

} // namespace UI::MainMenu::GridBuilder
