#include "Gallery/Progression/DeedListener.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Coloring/Images/AbstractImage.h"
#include "ColoringScene/Buttons/ButtonPouringBehaviour.h"
#include "ColoringScene/Hints/HintBehaviour.h"
#include "ColoringScene/View/ColoringView.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Scene/Scene.h"

namespace Progression {

using namespace Platform;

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
    const Tracked* receiver = &inThisScene.emplace();
    if (sceneHandlers.empty() || sceneName != Game::SceneService::GameSceneName())
        return;

    auto* view = Scene::FindFirst<UI::ColoringScene::ColoringView>(Inactive::Included);
    auto* hint = Scene::FindFirst<ColoringBook::HintBehaviour>(Inactive::Included);
    auto* pouring = Scene::FindFirst<UI::ColoringScene::ButtonPouringBehaviour>(Inactive::Included);
    for (const auto& [deed, handler] : sceneHandlers) {
        if (deed == Deed::RegionFilled && view)
            view->Image().RegionColorChanged.Add(receiver, [handler = handler](int /*region*/, int material) {
                if (material != 0)
                    handler();
            });
        else if (deed == Deed::ImageCompleted && view)
            view->Image().ImageCompleted.Add(receiver, handler);
        else if (deed == Deed::HintUsed && hint)
            hint->OnHintUsed.Add(receiver, handler);
        else if (deed == Deed::PouringUsed && pouring)
            pouring->OnPouringUsed.Add(receiver, handler);
    }
}

void DeedListener::Stop() {
    always.reset();
    inThisScene.reset();
    sceneHandlers.clear();
}

} // namespace Progression
