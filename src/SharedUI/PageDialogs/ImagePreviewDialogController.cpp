/*
 * Opens the preview dialog when the game requests one, making it at the first Show() and keeping
 * it for later ones.
 */
#include "SharedUI/PageDialogs/ImagePreviewDialogController.h"

#include "Core/Game/GameManager.h"

namespace UI {

void ImagePreviewDialogController::OnCreate() {
    Game::GameManager::Events().PreviewRequested.Add(this, &ImagePreviewDialogController::Show);
}

void ImagePreviewDialogController::Show(const std::shared_ptr<Content::Page>& page) {
    if (!dialog) {
        dialog = Platform::Instantiate(DialogTemplate, Owner());
        dialog->ImagePreviewClosed.Add(this, &ImagePreviewDialogController::Hide);
        dialog->ImageUnlockedByVideo.Add(&Game::GameManager::GoToGameSceneWithVideo);
    }
    ShowDialog(*dialog);
    // Runs at each showing, not only the first, because the kept dialog still has the page before.
    dialog->Init(page);
}

void ImagePreviewDialogController::Hide() {
    // Nothing has been made yet if this comes before the first Show().
    if (dialog)
        HideDialog(*dialog);
}

} // namespace UI
