/*
 * Creates the bottom bar and keeps its buttons in step with the library and the selected book. A
 * click asks the header builder to select a book, while the colours change only on the game's
 * selection event, so they also follow selections made elsewhere.
 */
#include "Gallery/Menu/BottomNavigation.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"

namespace UI::MainMenu {

using Content::Book;
using Content::Library;

void MainMenuBottomNavBlockBehaviour::Init(GalleryHeaderBuilder& headerBuilder, bool hasDaily, bool hasLevelSystem) {
    ButtonDaily->Owner().SetActive(hasDaily);
    ButtonSettings->Owner().SetActive(!hasLevelSystem);
    const auto selects = [&](Platform::Button& button, std::string_view alias) {
        // The book is looked up at each click, not once in Init(). The alias is only a view, so
        // its characters must live as long as the button.
        button.Clicked.Add(&headerBuilder,
                           [&headerBuilder, alias] { headerBuilder.SelectBook(Library::Books().Get(alias)); });
    };
    selects(*ButtonHome, Book::SPECIAL_ALIAS_ALL);
    selects(*ButtonMyArtworks, Book::SPECIAL_ALIAS_MY_IMAGES);
    selects(*ButtonRewards, Book::SPECIAL_ALIAS_REWARDS);
    Game::GameManager::Events().BookSelectionChanged.Add(this, &MainMenuBottomNavBlockBehaviour::BookSelected);
}

void MainMenuBottomNavBlockBehaviour::UpdateState() {
    constexpr float DIMMED = 0.3f;
    // A missing book counts as an empty one.
    const auto hasPages = [](const std::shared_ptr<Book>& book) { return book && !book->Pages().empty(); };
    ButtonRewards->Owner().SetActive(hasPages(Library::Books().Challenges()));
    if (hasPages(Library::Books().MyImages()))
        return;
    ButtonMyArtworks->SetInteractable(false);
    for (const auto& colorSwitch : ColorSwitcherMyArtworks)
        colorSwitch->Owner().Require<Skins::SwitchableBackgroundColor>().Opacity = DIMMED;
}

// The book must not be null. Only the icon and caption of the matching button are repainted; a
// book without a button changes nothing.
void MainMenuBottomNavBlockBehaviour::BookSelected(const std::shared_ptr<Book>& book, bool isOn) {
    const std::pair<std::string_view, const Switches&> buttons[] = {
        {Book::SPECIAL_ALIAS_ALL, ColorSwitcherHome},
        {Book::SPECIAL_ALIAS_MY_IMAGES, ColorSwitcherMyArtworks},
        {Book::SPECIAL_ALIAS_DAILY, ColorSwitcherDaily},
        {Book::SPECIAL_ALIAS_REWARDS, ColorSwitcherRewards},
    };
    for (const auto& [alias, switches] : buttons)
        if (alias == book->alias)
            for (const auto& colorSwitch : switches)
                colorSwitch->UpdateColor(isOn);
}

// Init() uses the buttons at once, so the template must return a bar with its buttons already set.
void MainMenuBottomNavBlockSwitcher::OnCreate() {
    NavBlockBehaviour = Platform::Instantiate(templateFull, *container);
    NavBlockBehaviour->Init(*headerBuilder, HasDailyImages, LevelSystem::ExperienceService::LevelSystemEnabled());
}

} // namespace UI::MainMenu
