#include "SharedUI/Toasts/LevelUpToastController.h"

#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI {

void LevelUpToastController::Subscribe() {
    LevelSystem::ExperienceService::LevelChanged().Add(this, &LevelUpToastController::OnLevelChanged);
    Game::GameManager::Events().SceneLoadComplete.Add(this, &LevelUpToastController::RequestIfDue);
}

void LevelUpToastController::OnLevelChanged(int level) {
    levelToShow = level;
    RequestIfDue();
}

void LevelUpToastController::RequestIfDue() {
    if (!levelToShow || isQueued || Game::GameManager::IsGameSceneActive())
        return;
    isQueued = true;
    RequestToast();
}

void LevelUpToastController::InitToast() {
    shownLevel = levelToShow.value();
    Toast->Owner().Require<LevelUpToast>().descriptionText->SetText(
        Platform::Format("Well done! You have reached {0} level!", shownLevel));
}

void LevelUpToastController::OnToastClosed() {
    isQueued = false;
    if (levelToShow == shownLevel)
        levelToShow.reset();
    AbstractToastController::OnToastClosed();
    RequestIfDue();
}

} // namespace UI
