/*
 * Reports the start, end and completion of a level, each with the selected page, its index and the
 * book's alias taken from the game manager at the time of the call.
 */
#include "ColoringScene/View/LevelEvents.h"

#include "Analytics/CustomEventReporter.h"
#include "Coloring/Images/ImageLoader.h"
#include "Core/Content/Page.h"
#include "Core/Game/GameManager.h"

namespace UI::ColoringScene::LevelEvents {

using Analytics::CustomEventReporter;
using Game::GameManager;

namespace {

// False also when there is no page to open, so start and end are then still reported.
bool OpenPageIsCompleted() {
    const auto page = ColoringBook::ImageLoader::PageToOpen();
    return page && page->completed;
}

template <class... Extra>
void ReportLevel(auto event, Extra... extra) {
    const GameManager& hub = GameManager::Instance();
    event(std::to_string(hub.SelectedPageId), hub.LastPageItemIndex, hub.LastUsedBookAlias, extra...);
}

} // namespace

void ReportStart() {
    if (!OpenPageIsCompleted())
        ReportLevel(CustomEventReporter::EventLevelStart);
}

void ReportEnd(int seconds) {
    if (!OpenPageIsCompleted())
        ReportLevel(CustomEventReporter::EventLevelEnd, seconds);
}

// Does not ask whether the page is completed, since by now it may already be marked so.
void ReportComplete() {
    ReportLevel(CustomEventReporter::EventLevelComplete);
}

} // namespace UI::ColoringScene::LevelEvents
