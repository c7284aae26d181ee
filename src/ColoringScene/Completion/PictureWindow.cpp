#include "ColoringScene/Completion/PictureWindow.h"

#include <algorithm>

namespace UI::ColoringScene {

using namespace Platform;

void PictureWindow::OnLateUpdate() {
    constexpr float FILLED_SHARE = 0.92f;

    const auto& camera = rescaler->ControllableCamera();
    const Vec2 picture = camera.TranslationBounds.Size();
    if (!(picture.x > 0 && picture.y > 0))
        return;
    const Vec2 room = OwnBox().Size() * FILLED_SHARE / picture;
    cameraArea->OwnBox().SetSize({OwnBox().Width(), 2 * camera.MaxSize * std::min(room.x, room.y)});

    // The card also moves without growing, when a banner comes or goes.
    if (rescaler->FOVRestrictor() == cameraArea)
        rescaler->ResetCameraFOV();
}

} // namespace UI::ColoringScene
