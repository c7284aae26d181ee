#pragma once

#include "Platform/Graphics/TextMesh.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Scene/Component.h"

#include <optional>

namespace Velmora::ScreenControl {
class ControllableCamera;
}

namespace ColoringBook {

namespace Serialization {
class IRegionAssetWithNumber;
}

/// The number on a region. It fades out as the camera draws back, so that a whole picture is not cluttered.
class RegionLabel : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::TextMesh>;

    static constexpr int FONT_SIZE = 256;
    static constexpr Platform::Color TEXT_COLOR{0.1f, 0.1f, 0.1f};
    /// Previews and exports leave this layer out.
    static constexpr int LAYER = 5;

    /// Keeps every label opaque at every zoom, for the rest of the run.
    static bool DoNotHide();
    static void SetDoNotHide(bool value);

    /// Without a camera the label stays opaque.
    void Init(const Serialization::IRegionAssetWithNumber& record, Velmora::ScreenControl::ControllableCamera* camera);

    /// The character size.
    [[nodiscard]] float Scale() const { return textMesh->CharacterSize(); }
    void SetLabelScale(float scale) { textMesh->SetCharacterSize(scale); }
    /// Empty for 0.
    void SetLabelText(int number);
    /// Keeps the opacity that the zoom gave it.
    void SetLabelColor(Platform::Color color);

private:
    void OnCreate() override;
    void OnCameraZoomChanged(float cameraSize);

    // Each test gives an opacity, not yet clamped, or none if the label is too small or too far to be drawn.

    /// Near the closest zoom every label shows, however small.
    [[nodiscard]] std::optional<float> GetVisibilityByCameraSize(float cameraSize) const;
    [[nodiscard]] std::optional<float> GetVisibilityByCharacterSize(float cameraSize) const;

    Platform::Handle<Platform::TextMesh> textMesh;
    Platform::Handle<Platform::MeshRenderer> textRenderer;
    Platform::Handle<Velmora::ScreenControl::ControllableCamera> mainCamera;
};

} // namespace ColoringBook
