#include "Core/Game/SceneService.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Platform/Scene/Scene.h"

namespace Game {

const std::string& SceneService::MenuSceneName() {
    return Platform::Scene::NameAt(MENU_SCENE_INDEX);
}

const std::string& SceneService::GameSceneName() {
    return Platform::Scene::NameAt(GetCurrentGameSceneIndex());
}

int SceneService::GetCurrentGameSceneIndex() {
    // Without a selection the library is left alone: during start-up its files may not be in place yet.
    const int selected = GameManager::Instance().SelectedPageId;
    const auto page = selected == -1 ? nullptr : Content::Library::Pages().Get(std::uint32_t(selected));
    return !page || page->Type() == GameManager::DefaultPageType ? GAME_SCENE_INDEX : GUIDED_GAME_SCENE_INDEX;
}

} // namespace Game
