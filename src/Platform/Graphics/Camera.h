#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Graphics/Shader.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Which renderers a camera draws, and how.
struct CameraFilter {
    /// Bit n stands for layer n.
    std::uint32_t layerMask = ~0u;
    /// If set, it is drawn in place of the shaders that carry the tag. The others are drawn as they are.
    const Shader* replacementShader = nullptr;
    std::string replacementTag;

    bool operator==(const CameraFilter&) const = default;
};

/// All about a camera that decides its picture.
struct Viewpoint {
    Rect world;
    Rect pixels;
    Color background;
    CameraFilter filter;

    [[nodiscard]] float PixelsPerUnit() const { return pixels.height / world.height; }
    bool operator==(const Viewpoint&) const = default;
};

/// An upright orthographic view of the world, centred on its node. Enabled cameras draw on the screen, oldest first;
/// the first one's background also fills the screen around its viewport. Nothing is clipped by depth.
class Camera final : public Component {
public:
    /// The oldest camera that draws on the screen, or null.
    static Camera* Main();
    /// All that do, oldest first.
    static const std::vector<Camera*>& OnScreen();

    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// The part of the screen that it draws on, as fractions.
    Rect viewport{0, 0, 1, 1};
    /// Width over height, if it is not to follow the viewport.
    std::optional<float> fixedAspect;
    Color background{1, 1, 1};
    CameraFilter filter;

    [[nodiscard]] float Aspect() const;
    /// The viewport in screen pixels.
    [[nodiscard]] Rect PixelRect() const;
    /// What it sees of the world.
    [[nodiscard]] Rect WorldRect() const;

    /// Screen points are pixels from the lower left corner of the screen. The result has the camera's z.
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 point) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const;

    /// Draws its view now, off screen and multisampled, whether or not it is enabled. Throws if nothing can be drawn.
    [[nodiscard]] Bitmap Capture(Vec2i size) const;

private:
    [[nodiscard]] Rect WorldRect(float aspect) const;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
