/*
 * Fits a camera to a picture inside one screen area and moves it between views. ResetCamera
 * records the bounds, padding, area and window of the fit, and Refit reuses them when the window
 * changes. Animations run as routines that blend from startView to a goal, one step a frame. An
 * area must be set before the viewport is laid or a fit is made.
 */
#include "ColoringScene/Camera/CameraRescaler.h"

#include "Platform/Runtime/Screen.h"

#include <algorithm>

namespace UI {

using namespace Platform;

Velmora::ScreenControl::ControllableCamera& CameraRescaler::ControllableCamera() const {
    return Owner().Require<Velmora::ScreenControl::ControllableCamera>();
}

void CameraRescaler::SetFOVRestrictor(Handle<ScreenCoordinatesProvider> area) {
    // The old area is released first, or its changes would go on moving the viewport. A null area
    // just ends the subscription.
    if (fovRestrictor)
        fovRestrictor->OnRectChanged.Remove(this, &CameraRescaler::OnAreaChanged);
    fovRestrictor = area;
    if (fovRestrictor)
        fovRestrictor->OnRectChanged.Add(this, &CameraRescaler::OnAreaChanged);
}

void CameraRescaler::OnAreaChanged() {
    // The viewport follows at once, while the refit waits. The refitting handle keeps several
    // changes in one frame from starting several refits.
    ResetCameraFOV();
    // The area settles in the layout pass that follows the window's change. Other changes to it, such as a palette
    // that folds away, keep the fit.
    if (fittedArea && fovRestrictor == fittedArea && Screen::Current().size != fittedWindow && !refitting)
        refitting = StartRoutine(RefitAfterLayout());
}

Routine CameraRescaler::RefitAfterLayout() {
    co_await EndOfFrame();
    Refit();
}

void CameraRescaler::Refit() {
    auto& camera = ControllableCamera();
    // Taken before defaultView.size is overwritten. At size 4 in a fit of 10 the zoom is 0.4, and
    // a new fit of 8 gives 3.2.
    const float zoom = camera.Size() / defaultView.size;
    // Must precede GetCameraSizeFromBounds, which reads the aspect of the camera.
    ResetCameraFOV();
    fittedWindow = Screen::Current().size;
    defaultView.size = GetCameraSizeFromBounds(fittedBounds, fittedPadding);
    camera.MaxSize = defaultView.size;
    // The largest size comes last, so that the fitted view stays the fitted view even below the smallest size.
    camera.SetSize(std::min(std::max(zoom * defaultView.size, camera.MinSize), camera.MaxSize));
    camera.TriggerChange();
}

void CameraRescaler::ResetCameraFOV() {
    const Rect area = fovRestrictor->GetScreenCoordinates();
    const Vec2 screen = Screen::Current().size;
    if (area.Empty() || screen.x <= 0 || screen.y <= 0)
        return;
    // The viewport is in fractions of the screen: an area 800 by 600 at x 200, y 0 on a screen of
    // 1000 by 600 gives 0.2, 0, 0.8, 1.
    ControllableCamera().Camera().viewport = {area.x / screen.x, area.y / screen.y, area.width / screen.x,
                                              area.height / screen.y};
}

float CameraRescaler::GetCameraSizeFromBounds(const Bounds& bounds, float padding) const {
    constexpr float SMALLEST_SIZE = 0.01f;
    const float aspect = ControllableCamera().Camera().Aspect();
    // The width is divided by the aspect to compare it with the height. Extents of 6 by 3 at
    // aspect 1.5 need max(4, 3) = 4, and padding 0.1 makes it 4.4. The floor keeps empty bounds
    // from giving size 0, by which Refit would divide.
    return std::max(SMALLEST_SIZE, (padding + 1) * std::max(bounds.extents.x / aspect, bounds.extents.y));
}

void CameraRescaler::ResetCamera(const Bounds& bounds, float padding) {
    fittedBounds = bounds;
    fittedPadding = padding;
    fittedArea = fovRestrictor;
    fittedWindow = Screen::Current().size;
    ResetCameraFOV();
    defaultView = {bounds.center, GetCameraSizeFromBounds(bounds, padding)};
    Apply(defaultView);

    auto& camera = ControllableCamera();
    camera.TranslationRestrained = true;
    camera.TranslationBounds = bounds;
    camera.MaxSize = defaultView.size;
    camera.TriggerChange();
}

void CameraRescaler::AnimateCameraToDefaultPosition(bool animated, bool triggerCameraChange) {
    // Speed 1 completes the stage in a single step, so the unanimated return takes the same path.
    BeginAnimation(animated ? DEFAULT_ANIMATION_SPEED : 1);
    StartRoutine(ReturnToDefault(triggerCameraChange));
}

void CameraRescaler::AnimateCameraToPosition(Vec3 targetPosition, const Bounds& bounds) {
    constexpr float PADDING = 0.3f;
    const auto& camera = ControllableCamera();
    targetView = {targetPosition, Clamp(GetCameraSizeFromBounds(bounds, PADDING), camera.MinSize, camera.MaxSize)};
    BeginAnimation(DEFAULT_ANIMATION_SPEED);
    StartRoutine(MoveToTarget());
}

void CameraRescaler::DisableCamera() {
    ControllableCamera().ZoomEnabled = false;
    ControllableCamera().DragEnabled = false;
}

void CameraRescaler::BeginAnimation(float speed) {
    animationStage = 0;
    animationSpeed = speed;
    startView = {Owner().Position(), ControllableCamera().Size()};
}

Routine CameraRescaler::ReturnToDefault(bool triggerCameraChange) {
    while (animationStage < 1) {
        StepToward(defaultView);
        ResetCameraFOV();
        if (triggerCameraChange)
            ControllableCamera().TriggerChange();
        co_await EndOfFrame();
    }
    // Lays the viewport once more after the last wait, in case the area moved during that frame.
    ResetCameraFOV();
}

Routine CameraRescaler::MoveToTarget() {
    while (animationStage < 1) {
        StepToward(targetView);
        ControllableCamera().TriggerChange();
        co_await EndOfFrame();
    }
}

void CameraRescaler::StepToward(const View& goal) {
    animationStage += animationSpeed;
    // Blends from the fixed start and not from the present view, so the motion is even: at stage
    // 0.5 the camera is halfway.
    Apply({Lerp(startView.position, goal.position, animationStage), Lerp(startView.size, goal.size, animationStage)});
}

void CameraRescaler::Apply(const View& view) {
    Owner().SetPosition(view.position);
    ControllableCamera().SetSize(view.size);
}

} // namespace UI
