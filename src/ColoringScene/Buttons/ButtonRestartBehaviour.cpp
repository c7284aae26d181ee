#include "ColoringScene/Buttons/ButtonRestartBehaviour.h"

#include "Coloring/Images/ImageLoader.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"

namespace UI::ColoringScene {

using ColoringBook::Saves::ImageStateManager;

void ButtonRestartBehaviour::OnCreate() {
    if (const auto page = ColoringBook::ImageLoader::PageToOpen(); page && page->IsStories)
        Owner().SetActive(false);
    else
        AbstractButtonBehaviour::OnCreate();
}

void ButtonRestartBehaviour::OnButtonClick() {
    // Until this picture has loaded, the open state is that of the one before.
    const auto page = ColoringBook::ImageLoader::PageToOpen();
    if (!page || !ImageStateManager::IsAnyStatePresent() || *ImageStateManager::State().ParentPage() != *page)
        return;

    Audio::SFXManager::Instance()->OnPressCategoryItem();
    ImageStateManager::Reset();
    page->completed = false;
    Content::Library::Save(Content::Shelf::Pages);
    Game::GameManager::StartGameScene(false);
}

} // namespace UI::ColoringScene
