/*
 * Times the visit with a stopwatch that stands still during a pause, and on a click reports the
 * time before leaving for the menu. The page taken at creation lets the click tell whether it was
 * finished meanwhile.
 */
#include "ColoringScene/Buttons/ButtonBackBehaviour.h"

#include "ColoringScene/View/ColoringView.h"
#include "ColoringScene/View/LevelEvents.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"

namespace UI::ColoringScene {

using namespace Platform;
using Game::GameManager;

void ButtonBackBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    visit.Start();
    // Only a page still uncompleted here is kept, so a completed flag found on it at the click was
    // set during this visit.
    if (const int id = GameManager::Instance().SelectedPageId; id > 0)
        if (const auto page = Content::Library::Pages().Get(std::uint32_t(id)); page && !page->completed)
            unfinishedPage = page;
}

void ButtonBackBehaviour::OnPause(bool paused) {
    if (paused)
        visit.Stop();
    else
        visit.Start();
}

void ButtonBackBehaviour::OnButtonClick() {
    visit.Stop();
    // Whole seconds are reported, so 2600 milliseconds count as 3.
    LevelEvents::ReportEnd(RoundToInt(float(visit.ElapsedMilliseconds()) / 1000));
    // The gallery then opens where the next episode waits.
    if (unfinishedPage && unfinishedPage->completed && unfinishedPage->IsStories)
        GameManager::Instance().LastUsedBookAlias = Content::Book::SPECIAL_ALIAS_STORIES;
    ColoringView::ReturnToMainMenu();
}

} // namespace UI::ColoringScene
