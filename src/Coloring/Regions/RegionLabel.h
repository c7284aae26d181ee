#pragma once

#include "Platform/Graphics/TextMesh.h"
#include "Platform/Runtime/Color.h"

#include <optional>

namespace ColoringBook {

namespace Serialization {
class IRegionAssetWithNumber;
}

/// The number on a region. It fades out as the camera draws back, so that a whole picture is not cluttered.
class RegionLabel : public Platform::TextMesh {
public:
    static constexpr int FONT_SIZE = 256;
    static constexpr Platform::Color TEXT_COLOR{0.1f, 0.1f, 0.1f};
    /// Previews and exports leave this layer out.
    static constexpr int LAYER = 5;

    /// Keeps every label opaque at every zoom, for the rest of the run.
    static bool DoNotHide();
    static void SetDoNotHide(bool value);

    /// It is opaque until the first zoom.
    void Init(const Serialization::IRegionAssetWithNumber& record);
    /// `minSize` is the camera's size at its closest.
    void OnCameraZoomChanged(float cameraSize, float minSize);

    /// The character size.
    [[nodiscard]] float Scale() const { return CharacterSize(); }
    void SetLabelScale(float scale) { SetCharacterSize(scale); }
    /// Empty for 0.
    void SetLabelText(int number);
    /// Keeps the opacity that the zoom gave it.
    void SetLabelColor(Platform::Color color);

private:
    void OnCreate() override;

    // Each test gives an opacity, not yet clamped, or none if the label is too small or too far to be drawn.

    /// Near the closest zoom every label shows, however small.
    [[nodiscard]] static std::optional<float> GetVisibilityByCameraSize(float cameraSize, float minSize);
    [[nodiscard]] std::optional<float> GetVisibilityByCharacterSize(float cameraSize) const;
};

} // namespace ColoringBook
