/*
 * Moves and sizes a camera by the gestures of its attached controls, and reports what changed or
 * was tapped. A touch runs from OnTouchStart() through OnTouchInProgress() to OnTouchEnd(), where
 * IsPointerStationary, cleared by a drag or a zoom, decides whether it was a tap. Translate() and
 * Zoom() take effect at once but queue their events, which OnLateUpdate() raises together.
 */
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"

#include "Coloring/Velmora/ScreenControl/ControllableCameraUtility.h"
#include "Coloring/Velmora/ScreenControl/ICameraControl.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::ScreenControl {

using namespace Platform;

namespace {

constexpr float LOWEST_DPI = 96;
constexpr std::size_t MOST_TAPPED_COLLIDERS = 16;

Vec3 LimitedToUnitLength(Vec3 vector) {
    const float length = glm::length(vector);
    return length <= 1e-5f ? Vec3() : vector / std::max(length, 1.0f);
}

} // namespace

Camera& ControllableCamera::Camera() const {
    return Owner().Require<Platform::Camera>();
}

void ControllableCamera::SetTouchAccuracyFactor(float inches) {
    touchAccuracyFactor = Clamp(inches, 0, std::numeric_limits<float>::max());
}

float ControllableCamera::TouchTreshold() const {
    // Inches times dots per inch gives pixels. A screen that reports less than 96, or 0, counts as
    // 96, so 0.1 inches are at least 9.6 pixels.
    return touchAccuracyFactor * std::max(Screen::Current().Dpi(), LOWEST_DPI);
}

void ControllableCamera::OnCreate() {
    DefaultSize = Size();
    DefaultPosition = Owner().Position();
    TranslationBounds = {DefaultPosition, Vec3((MaxSize - MinSize * 0.5f) / 2)};
}

void ControllableCamera::OnLateUpdate() {
    if (queuedZoom)
        CameraZoomChanged.Raise(Size());
    if (queuedTranslate)
        CameraPanChanged.Raise();
    if (queuedZoom || queuedTranslate) {
        // Cleared before CameraChanged is raised, so that a move made by one of its handlers stays
        // queued for the next frame.
        queuedZoom = queuedTranslate = false;
        CameraChanged.Raise();
    }
}

void ControllableCamera::TriggerChange() {
    CameraPanChanged.Raise();
    CameraZoomChanged.Raise(Size());
    CameraChanged.Raise();
}

void ControllableCamera::Attach(ICameraControl& control) {
    control.TouchStart.Add(this, &ControllableCamera::OnTouchStart);
    control.TouchInProgress.Add(this, &ControllableCamera::OnTouchInProgress);
    control.TouchEnd.Add(this, &ControllableCamera::OnTouchEnd);
    control.Zoom.Add(this, &ControllableCamera::OnZoom);
}

void ControllableCamera::Detach(ICameraControl& control) {
    control.TouchStart.Remove(this, &ControllableCamera::OnTouchStart);
    control.TouchInProgress.Remove(this, &ControllableCamera::OnTouchInProgress);
    control.TouchEnd.Remove(this, &ControllableCamera::OnTouchEnd);
    control.Zoom.Remove(this, &ControllableCamera::OnZoom);
}

void ControllableCamera::OnTouchStart(Vec2 point) {
    lastTouchPosition = initialClick = point;
    eventTimer.Restart();
    IsPointerStationary = true;
}

void ControllableCamera::OnTouchInProgress(Vec2 point) {
    // Measured from the press and not from the previous point, so slow movement adds up to a drag.
    if (glm::distance(initialClick, point) > TouchTreshold()) {
        // With dragging disabled the pointer stays stationary however far it moves, so holds are
        // still raised and the release counts as a tap.
        if (DragEnabled) {
            TranslateScreen(lastTouchPosition, point);
            lastTouchPosition = point;
            eventTimer.Reset();
            IsPointerStationary = false;
        }
        CameraPointerMove.Raise(point, WorldAt(point));
    }
    if (IsPointerStationary)
        CameraPointerHold.Raise(point, WorldAt(point), eventTimer.ElapsedMilliseconds());
}

void ControllableCamera::OnTouchEnd(Vec2 point) {
    lastTouchPosition = {};
    CameraPointerRelease.Raise(point, WorldAt(point));
    if (IsPointerStationary)
        Raycast2DScreenCircle(point);
    eventTimer.Reset();
}

void ControllableCamera::OnZoom(Vec2 point, float delta) {
    // A pinch keeps the world point of its first step, however the camera moves meanwhile.
    if (!lastZoomCenter || !Approximately(point, lastZoomCenter->screen))
        lastZoomCenter = {point, WorldAt(point)};
    IsPointerStationary = false;

    // The rate falls with the distance of the screen's corner from the world's origin, which may be none at all.
    const float deltaScale = delta / glm::length(WorldAt({1, 1}));
    if (std::isfinite(deltaScale))
        Zoom(lastZoomCenter->world, deltaScale);
}

void ControllableCamera::Translate(Vec3 offset) {
    const Vec3 target = Owner().Position() + offset;
    Owner().SetPosition(TranslationRestrained ? glm::clamp(target, TranslationBounds.Min(), TranslationBounds.Max())
                                              : target);
    queuedTranslate = true;
}

void ControllableCamera::TranslateScreen(Vec2 from, Vec2 to) {
    // From old to new point reversed, so that the picture follows the finger: as it goes right,
    // the camera goes left.
    Translate(WorldAt(from) - WorldAt(to));
}

void ControllableCamera::Zoom(Vec3 center, float deltaScale) {
    const float size = Size();
    // The change is limited, not the resulting size, because the same amount moves the camera
    // below. At size 4 with a MaxSize of 5, a deltaScale of 0.5 asks for 2 and gets 1.
    const float change = Clamp(size * deltaScale, MinSize - size, MaxSize - size);
    SetSize(size + change);

    const Vec3 away = LimitedToUnitLength(Owner().Position() - center);
    // Growing moves the camera away from the center and shrinking moves it closer. At a size limit
    // the change is 0, so the camera stays put.
    Translate({change * Camera().Aspect() * away.x, change * away.y, 0});
    queuedZoom = true;
}

void ControllableCamera::Reset() {
    // Zooming also moves the camera, so the position has to be restored last.
    ResetSize();
    ResetPosition();
}

void ControllableCamera::ResetSize() {
    // Zoom() multiplies by the present size again: from 4 to a default of 3, -0.25 * 4 is -1.
    Zoom(DefaultPosition, (DefaultSize - Size()) / Size());
}

void ControllableCamera::ResetPosition() {
    Translate(DefaultPosition - Owner().Position());
}

std::vector<PolygonCollider*> ControllableCamera::Raycast2DScreenCircle(Vec2 screenPoint) {
    if (ControllableCameraUtility::IsPointerOverSceneNode())
        return {};
    const Vec3 worldTouch = WorldAt(screenPoint);
    // The length of one pixel in the world converts the threshold: 10 pixels at 0.02 units each
    // give a radius of 0.2.
    const float worldTouchTreshold = TouchTreshold() * glm::distance(WorldAt({0, 0}), WorldAt({0, 1}));
    std::vector<PolygonCollider*> hits = Physics::OverlapCircle(worldTouch, worldTouchTreshold, MOST_TAPPED_COLLIDERS);
    if (!hits.empty())
        CameraColliderHit.Raise(hits, worldTouch);
    return hits;
}

std::vector<PolygonCollider*> ControllableCamera::Raycast2DWorld(Vec3 worldPoint) const {
    // The camera looks along the depth axis, so within the plane its ray is a single point.
    return Physics::OverlapPoint(worldPoint, RaycastLayers);
}

PolygonCollider* ControllableCamera::Raycast2DScreen(Vec2 screenPoint) const {
    if (ControllableCameraUtility::IsPointerOverSceneNode())
        return nullptr;
    const std::vector<PolygonCollider*> hits = Raycast2DWorld(WorldAt(screenPoint));
    return hits.empty() ? nullptr : hits.front();
}

} // namespace Velmora::ScreenControl
