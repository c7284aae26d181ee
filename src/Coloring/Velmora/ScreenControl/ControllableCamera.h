#pragma once

#include "Platform/Graphics/Camera.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform {
class PolygonCollider;
}

namespace Velmora::ScreenControl {

class ICameraControl;

/// Pans and zooms the camera of its node, within limits, as the attached controls tell it to, and reports taps, holds
/// and drags in world space. It has no inertia, and a hold of any length still ends as a tap.
class ControllableCamera : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::Camera>;
    using Vec2 = Platform::Vec2;
    using Vec3 = Platform::Vec3;
    using Colliders = std::span<Platform::PolygonCollider* const>;

    // These three come once in a frame that zoomed or panned, after all updates. Every zoom counts as a pan too.
    Platform::Event<float /*size*/> CameraZoomChanged;
    Platform::Event<> CameraPanChanged;
    Platform::Event<> CameraChanged;

    /// A tap touched colliders. Those under its very point come first.
    Platform::Event<Colliders, Vec3 /*world*/> CameraColliderHit;
    /// Each frame in which the pointer is beyond the tap tolerance from where it came down.
    Platform::Event<Vec2 /*screen*/, Vec3 /*world*/> CameraPointerMove;
    /// Each frame until the touch drags the camera or zooms. With dragging off, it goes on however the pointer moves.
    Platform::Event<Vec2 /*screen*/, Vec3 /*world*/, std::int64_t /*milliseconds*/> CameraPointerHold;
    /// The pointer was lifted, unless it ended a pinch. A tap's hit follows.
    Platform::Event<Vec2 /*screen*/, Vec3 /*world*/> CameraPointerRelease;

    float MinSize = 0.5f;
    float MaxSize = 10;
    bool TranslationRestrained = true;
    Platform::Bounds TranslationBounds; ///< Where the camera may stand. Creation sets it around the camera.
    bool ZoomEnabled = true;
    bool DragEnabled = true;
    std::uint32_t RaycastLayers = ~0u;

    Vec3 DefaultPosition;             ///< As it was at creation.
    float DefaultSize = 1;            ///< As it was at creation.
    bool IsPointerStationary = false; ///< Whether the touch still counts as a tap.

    [[nodiscard]] Platform::Camera& Camera() const;

    /// Half the visible height. Setting it ignores the limits and raises nothing: see TriggerChange().
    [[nodiscard]] float Size() const { return Camera().orthographicSize; }
    void SetSize(float value) { Camera().orthographicSize = value; }

    /// How far a tap may slide, and by how much it may miss, in inches.
    [[nodiscard]] float TouchAccuracyFactor() const { return touchAccuracyFactor; }
    void SetTouchAccuracyFactor(float inches);
    /// The same in pixels.
    [[nodiscard]] float TouchTreshold() const;

    /// Runs from the start of a touch until it drags or ends.
    [[nodiscard]] const Platform::Stopwatch& EventTimer() const { return eventTimer; }

    void Attach(ICameraControl& control);
    void Detach(ICameraControl& control);

    void Translate(Vec3 offset);
    /// Pans so that what was under one screen point comes under the other.
    void TranslateScreen(Vec2 from, Vec2 to);
    /// Changes the size by a fraction of itself. Zooming in moves towards the centre, and zooming out away from it.
    void Zoom(Vec3 center, float deltaScale);

    void Reset();
    void ResetSize();
    void ResetPosition();

    /// Raises the pan, zoom and change events now, for whoever has moved or resized the camera directly.
    void TriggerChange();

    /// Taps: raises CameraColliderHit for the colliders within the tolerance, 16 at most, and returns them.
    std::vector<Platform::PolygonCollider*> Raycast2DScreenCircle(Vec2 screenPoint);
    /// What the line of sight through a point meets on RaycastLayers.
    [[nodiscard]] std::vector<Platform::PolygonCollider*> Raycast2DWorld(Vec3 worldPoint) const;
    /// The first of those; null if there is none or a finger is on the interface.
    [[nodiscard]] Platform::PolygonCollider* Raycast2DScreen(Vec2 screenPoint) const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct ZoomCenter {
        Vec2 screen;
        Vec3 world;
    };

    void OnTouchStart(Vec2 point);
    void OnTouchInProgress(Vec2 point);
    void OnTouchEnd(Vec2 point);
    void OnZoom(Vec2 point, float delta);

    [[nodiscard]] Vec3 WorldAt(Vec2 screenPoint) const { return Camera().ScreenToWorld(screenPoint); }

    float touchAccuracyFactor = 0.03f;
    Platform::Stopwatch eventTimer;
    Vec2 initialClick;
    Vec2 lastTouchPosition;
    std::optional<ZoomCenter> lastZoomCenter;
    bool queuedTranslate = false;
    bool queuedZoom = false;
};

} // namespace Velmora::ScreenControl
