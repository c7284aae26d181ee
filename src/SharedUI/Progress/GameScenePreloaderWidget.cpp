/*
 * Switches between the loading cover and the elements that give way to it, and drives the download
 * bar.
 */
#include "SharedUI/Progress/GameScenePreloaderWidget.h"

#include "Core/Game/GameManager.h"
#include "SharedUI/Screen/VisibilityConditionManager.h"

namespace UI {

using namespace Platform;

void GameScenePreloaderWidget::SetVisibility(bool visible) {
    Owner().Require<CanvasGroup>().SetShown(visible);
    if (Background)
        Background->SetActive(visible);
    ToggleOptionalElementsVisibility(!visible);
    // The bar is hidden in both cases; SetDownloadingProgress() brings it back when there is
    // something to show.
    if (progressBar)
        progressBar->Owner().SetActive(false);
}

void GameScenePreloaderWidget::ToggleOptionalElementsVisibility(bool visible) {
    for (const Handle<Node>& node : ShowTheseOnPreloaderHidden)
        VisibilityConditionManager::UpdateCriteria(*node, VISIBILITY_CONDITION_KEY, visible);
}

void GameScenePreloaderWidget::ShowErrorMessage() {
    PreloaderAnimatedSprite->SetActive(false);
    // Once emptied, it leaves OnStart() nothing to write over the cleared text.
    MessageLoading.clear(); // The error may come before the start hook.
    MessageText->SetText("");
    if (Background)
        Background->SetActive(false);
    Game::GameManager::OnContentLoadingFailed();
}

void GameScenePreloaderWidget::SetDownloadingProgress(float progress) {
    if (!progressBar)
        return;
    // Going from 0 straight to 1 keeps the bar hidden, while 0, 0.4, 1 shows it at 0.4. The test
    // needs the previous value, so progressBarValue is stored only afterwards.
    if (progress > 0 && !(progress == 1 && progressBarValue == 0))
        progressBar->Owner().SetActive(true);
    progressBarValue = progress;
    progressBar->UpdateProgress(progress);
}

} // namespace UI
