#include "Coloring/Regions/RegionLabel.h"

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
    Owner().SetLayer(LAYER);
}

void RegionLabel::Init(const Serialization::IRegionAssetWithNumber& record) {
    SetColor(TEXT_COLOR);
    SetFontSize(FONT_SIZE);
    SetText(std::to_string(record.PredefinedMaterialID()));
    SetCharacterSize(record.LabelScale());
    Owner().SetPosition(Vec3(record.LabelPosition(), 0));
}

void RegionLabel::SetLabelText(int number) {
    SetText(number == 0 ? "" : std::to_string(number));
}

void RegionLabel::SetLabelColor(Platform::Color color) {
    Color32 bytes = color;
    bytes.a = Color().a;
    SetColor(bytes);
}

void RegionLabel::OnCameraZoomChanged(float cameraSize, float minSize) {
    // An empty optional is less than any value.
    const std::optional<float> alpha = DoNotHide() ? 1.0f
                                                   : std::max(GetVisibilityByCameraSize(cameraSize, minSize),
                                                              GetVisibilityByCharacterSize(cameraSize));
    if (alpha)
        SetColor(Utility::Extensions::Color32Utils::SetAlpha(Color(), *alpha));
    Owner().Require<MeshRenderer>().SetEnabled(alpha.has_value());
}

std::optional<float> RegionLabel::GetVisibilityByCameraSize(float cameraSize, float minSize) {
    const float farthest = minSize * CAMERA_SIZE_TRESHOLD;
    if (cameraSize >= farthest)
        return std::nullopt;
    return 1 - (cameraSize - minSize) / (farthest - minSize);
}

std::optional<float> RegionLabel::GetVisibilityByCharacterSize(float cameraSize) const {
    const float size = Scale() * FONT_SIZE / cameraSize;
    if (size <= MIN_CHAR_SIZE)
        return std::nullopt;
    return (size - MIN_CHAR_SIZE) / (MAX_CHAR_SIZE - MIN_CHAR_SIZE) - 1;
}

} // namespace ColoringBook
