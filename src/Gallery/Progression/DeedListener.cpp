/*
 * Routes each deed to the event that reports it. Resets, shares and saves are subscribed to at
 * once, while deeds of the coloring screen wait in a list and are connected anew at each load of
 * the game scene.
 */
#include "Gallery/Progression/DeedListener.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"

namespace Progression {

using namespace Platform;

// Must not be called for a reset, share or save after Stop, which empties the receiver that is
// dereferenced here.
void DeedListener::On(Deed deed, std::function<void()> handler) {
    using Utility::Sharing::ImageCaptureMaster;
    switch (deed) {
    case Deed::ImageReset: return ColoringBook::Saves::ImageStateManager::OnImageReset().Add(&*always, handler);
    case Deed::ImageShared: return ImageCaptureMaster::OnImageShared().Add(&*always, handler);
    case Deed::ImageSaved: return ImageCaptureMaster::OnImageSaveGallery().Add(&*always, handler);
    default: sceneHandlers.emplace_back(deed, std::move(handler));
    }
}

void DeedListener::NewSceneLoaded(const std::string& sceneName) {
    // A new receiver ends the subscriptions of the previous scene, whichever scene comes next.
    // Without it, a second load would count each deed twice.
    const Tracked* receiver = &inThisScene.emplace();
    if (sceneName != Game::SceneService::GameSceneName())
        return;

    auto& hub = Game::GameManager::Events();
    for (const auto& [deed, handler] : sceneHandlers) {
        if (deed == Deed::RegionFilled)
            hub.RegionColorChanged.Add(receiver, [handler = handler](int /*region*/, int material) {
                // A change to material 0 does not count as a filling.
                if (material != 0)
                    handler();
            });
        else if (deed == Deed::ImageCompleted)
            hub.ImageCompleted.Add(receiver, handler);
        else if (deed == Deed::HintUsed)
            hub.HintUsed.Add(receiver, handler);
        else if (deed == Deed::PouringUsed)
            hub.PouringUsed.Add(receiver, handler);
    }
}

void DeedListener::Stop() {
    always.reset();
    inThisScene.reset();
    sceneHandlers.clear();
}

} // namespace Progression
