#pragma once

#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "ColoringScene/Camera/ScreenCoordinatesProvider.h"

namespace UI {

/// Keeps its node's camera drawing in one area of the interface, fits the picture into that area, and glides the
/// camera back to the fitted view or on to a detail. Animations that overlap share one stage, and so end together.
/// When the window is resized, the picture is fitted to the area's new size, and a zoomed view keeps its centre and its
/// zoom relative to the fit.
class CameraRescaler : public Platform::Component {
public:
    using Requires = Platform::Components<Velmora::ScreenControl::ControllableCamera>;

    /// The share of an animation that one frame covers.
    static constexpr float DEFAULT_ANIMATION_SPEED = 0.1f;

    [[nodiscard]] Velmora::ScreenControl::ControllableCamera& ControllableCamera() const;

    [[nodiscard]] Platform::Handle<ScreenCoordinatesProvider> FOVRestrictor() const { return fovRestrictor; }
    /// The viewport follows at the area's next change, or the next fit or return.
    void SetFOVRestrictor(Platform::Handle<ScreenCoordinatesProvider> area);

    /// Lays the viewport on the area. An area without extent leaves it as it is.
    void ResetCameraFOV();

    /// Shows the bounds whole, and makes that the farthest that the player can zoom out, in this area and in this area
    /// after a change of the window.
    void ResetCamera(const Platform::Bounds& bounds, float padding);

    /// The size at which the bounds fit the viewport, with that fraction to spare.
    [[nodiscard]] float GetCameraSizeFromBounds(const Platform::Bounds& bounds, float padding) const;

    void AnimateCameraToDefaultPosition(bool animated, bool triggerCameraChange);
    void AnimateCameraToPosition(Platform::Vec3 targetPosition, const Platform::Bounds& bounds);

    /// No more zooming or dragging. Taps still arrive.
    void DisableCamera();

private:
    struct View {
        Platform::Vec3 position;
        float size = 1;
    };

    void OnAreaChanged();
    Platform::Routine RefitAfterLayout();
    /// The fit again for the area's present size, with the view kept as close as the new limits allow.
    void Refit();

    void BeginAnimation(float speed);
    void StepToward(const View& goal);
    Platform::Routine ReturnToDefault(bool triggerCameraChange);
    Platform::Routine MoveToTarget();
    void Apply(const View& view);

    Platform::Handle<ScreenCoordinatesProvider> fovRestrictor;
    View defaultView;
    Platform::Bounds fittedBounds;
    float fittedPadding = 0;
    Platform::Handle<ScreenCoordinatesProvider> fittedArea;
    Platform::Vec2i fittedWindow; ///< The screen's size at the last fit.
    Platform::RoutineHandle refitting;
    View startView;
    View targetView;
    float animationStage = 0;
    float animationSpeed = DEFAULT_ANIMATION_SPEED;
};

} // namespace UI
