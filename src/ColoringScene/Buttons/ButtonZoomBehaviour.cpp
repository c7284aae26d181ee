/*
 * Listens to the camera and shows or hides its own node by how far the view has left the fitted
 * one.
 */
#include "ColoringScene/Buttons/ButtonZoomBehaviour.h"

#include "Core/Audio/SFXManager.h"

namespace UI::ColoringScene {

using namespace Platform;

void ButtonZoomBehaviour::OnStart() {
    // The subscription is what brings the button back after the next line hides it.
    Rescaler->ControllableCamera().CameraChanged.Add(this, &ButtonZoomBehaviour::OnCameraChanged);
    Owner().SetActive(false);
}

void ButtonZoomBehaviour::OnCameraChanged() {
    const auto& camera = Rescaler->ControllableCamera();
    // Both borders are set on the first call, before they are read below. With a largest size of
    // 10 and the default 0.9, the button shows at size 9 or less.
    if (!zoomBorder || camera.MaxSize != bordersFittedSize) {
        bordersFittedSize = camera.MaxSize;
        zoomBorder = camera.MaxSize * ZoomPercent;
        distanceBorder = camera.TranslationBounds.extents.y * DistancePercent;
    }
    const Vec3 fromCentre = camera.Owner().Position() - camera.TranslationBounds.center;
    Owner().SetActive(glm::distance(camera.DefaultPosition, fromCentre) >= *distanceBorder ||
                      camera.Size() <= *zoomBorder);
}

void ButtonZoomBehaviour::OnButtonClick() {
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    ZoomOut();
}

} // namespace UI::ColoringScene
