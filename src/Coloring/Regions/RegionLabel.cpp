#include "Coloring/Regions/RegionLabel.h"

#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Pictures/Serialization/IRegionAsset.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <string>

namespace ColoringBook {

using namespace Platform;

namespace {

// A label's size relative to the view. It is drawn from the first, starts to show at the second, and is opaque as far
// again beyond that.
constexpr float MIN_CHAR_SIZE = 0.3f;
constexpr float MAX_CHAR_SIZE = 0.4f;
/// Within this multiple of the closest zoom every label shows.
constexpr float CAMERA_SIZE_TRESHOLD = 2;

struct LabelSettings {
    bool doNotHide = false;
};

} // namespace

bool RegionLabel::DoNotHide() {
    return Global<LabelSettings>().doNotHide;
}

void RegionLabel::SetDoNotHide(bool value) {
    Global<LabelSettings>().doNotHide = value;
}

void RegionLabel::OnCreate() {
    textMesh = Owner().Require<TextMesh>();
    textRenderer = Owner().Require<MeshRenderer>();
    Owner().SetLayer(LAYER);
}

void RegionLabel::Init(const Serialization::IRegionAssetWithNumber& record,
                       Velmora::ScreenControl::ControllableCamera* camera) {
    textMesh->SetColor(TEXT_COLOR);
    textMesh->SetFontSize(FONT_SIZE);
    textMesh->SetText(std::to_string(record.PredefinedMaterialID()));
    textMesh->SetCharacterSize(record.LabelScale());
    Owner().SetPosition(Vec3(record.LabelPosition(), 0));

    if (camera && !mainCamera) {
        mainCamera = camera;
        camera->CameraZoomChanged.Add(this, &RegionLabel::OnCameraZoomChanged);
    }
}

void RegionLabel::SetLabelText(int number) {
    textMesh->SetText(number == 0 ? "" : std::to_string(number));
}

void RegionLabel::SetLabelColor(Color color) {
    Color32 bytes = color;
    bytes.a = textMesh->Color().a;
    textMesh->SetColor(bytes);
}

void RegionLabel::OnCameraZoomChanged(float cameraSize) {
    // An empty optional is less than any value.
    const std::optional<float> alpha =
        DoNotHide() ? 1.0f : std::max(GetVisibilityByCameraSize(cameraSize), GetVisibilityByCharacterSize(cameraSize));
    if (alpha)
        textMesh->SetColor(Utility::Extensions::Color32Utils::SetAlpha(textMesh->Color(), *alpha));
    textRenderer->SetEnabled(alpha.has_value());
}

std::optional<float> RegionLabel::GetVisibilityByCameraSize(float cameraSize) const {
    const float closest = mainCamera->MinSize;
    const float farthest = closest * CAMERA_SIZE_TRESHOLD;
    if (cameraSize >= farthest)
        return std::nullopt;
    return 1 - (cameraSize - closest) / (farthest - closest);
}

std::optional<float> RegionLabel::GetVisibilityByCharacterSize(float cameraSize) const {
    const float size = Scale() * FONT_SIZE / cameraSize;
    if (size <= MIN_CHAR_SIZE)
        return std::nullopt;
    return (size - MIN_CHAR_SIZE) / (MAX_CHAR_SIZE - MIN_CHAR_SIZE) - 1;
}

} // namespace ColoringBook
