/*
 * Wipes the open picture and reloads the scene, either through the dialog or directly. The click
 * and the wipe both first check that the open state belongs to the selected page, as a reset
 * during loading would hit another picture.
 */
#include "ColoringScene/Buttons/ButtonRestartBehaviour.h"

#include "Coloring/Images/ImageLoader.h"
#include "ColoringScene/Dialogs/DialogRestartPicture.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"

namespace UI::ColoringScene {

using namespace Platform;
using ColoringBook::Saves::ImageStateManager;

void ButtonRestartBehaviour::OnCreate() {
    // For a story the base is not called, so the button is hidden and its click is not connected
    // either.
    if (const auto page = ColoringBook::ImageLoader::PageToOpen(); page && page->IsStories)
        Owner().SetActive(false);
    else
        AbstractButtonBehaviour::OnCreate();
}

namespace {

// Until this picture has loaded, the open state is that of the one before.
std::shared_ptr<Content::Page> LoadedPage() {
    auto page = ColoringBook::ImageLoader::PageToOpen();
    // The order matters: the page is dereferenced last, and the state is read only after it is
    // known to be present.
    if (!page || !ImageStateManager::IsAnyStatePresent() || *ImageStateManager::State().ParentPage() != *page)
        return nullptr;
    return page;
}

} // namespace

void ButtonRestartBehaviour::OnButtonClick() {
    if (!LoadedPage())
        return;
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    const Handle<RestartPictureController> dialog = RestartPictureController::ActiveController();
    if (!dialog)
        RestartPicture();
    else if (!dialog->PopupWindow || !dialog->PopupWindow->ActiveAndEnabled())
        dialog->Toggle();
}

void ButtonRestartBehaviour::RestartPicture() {
    // Checked again, since the dialog's answer comes later than the click that passed the first
    // check.
    const auto page = LoadedPage();
    if (!page)
        return;

    ImageStateManager::Reset();
    // The cleared flag is saved before the scene starts over, so the page no longer counts as
    // completed in the library.
    page->completed = false;
    Content::Library::Save(Content::Shelf::Pages);
    Game::GameManager::StartGameScene(false);
}

} // namespace UI::ColoringScene
