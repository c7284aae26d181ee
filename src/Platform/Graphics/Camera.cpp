/*
 * Keeps the enabled cameras in one global list and converts between screen pixels and world units.
 * Enabling and disabling maintain the list; the conversions derive everything afresh from the
 * screen size, the viewport and the node's position, so nothing needs updating when those change.
 */
#include "Platform/Graphics/Camera.h"

#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Node.h"

#include <algorithm>

namespace Platform {

namespace {

struct ScreenCameras {
    std::vector<Camera*> byAge;
};

} // namespace

Camera* Camera::Main() {
    return OnScreen().empty() ? nullptr : OnScreen().front();
}

const std::vector<Camera*>& Camera::OnScreen() {
    return Global<ScreenCameras>().byAge;
}

void Camera::OnEnable() {
    auto& cameras = Global<ScreenCameras>().byAge;
    // Inserting by instance id keeps the list sorted however often cameras are switched off and
    // on, so Main() doesn't depend on the order of enabling.
    cameras.insert(std::ranges::upper_bound(cameras, InstanceId(), {}, &Camera::InstanceId), this);
}

void Camera::OnDisable() {
    std::erase(Global<ScreenCameras>().byAge, this);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return fixedAspect.value_or(pixels.Empty() ? 1 : pixels.width / pixels.height);
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Current().size;
    return Rect::FromMinMax(viewport.Min() * screen, viewport.Max() * screen);
}

Rect Camera::WorldRect() const {
    return WorldRect(Aspect());
}

Rect Camera::WorldRect(float aspect) const {
    // With orthographicSize 5 and an aspect of 1.6, the extents are 8 by 5 and the view is 16 by
    // 10 units.
    const Vec2 center = Owner().Position(), extents = Vec2(aspect, 1) * orthographicSize;
    return {center.x - extents.x, center.y - extents.y, 2 * extents.x, 2 * extents.y};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    // The offset is a fraction of the viewport, -0.5 to 0.5 inside it. An empty viewport gives the
    // camera's own position instead of a division by zero.
    const Vec2 fromCenter = pixels.Empty() ? Vec2() : (point - pixels.Center()) / pixels.Size();
    return Owner().Position() + Vec3(fromCenter * WorldRect().Size(), 0);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect pixels = PixelRect(), world = WorldRect();
    return pixels.Center() + (point - Vec2(Owner().Position())) / world.Size() * pixels.Size();
}

Bitmap Camera::Capture(Vec2i size) const {
    const Rect world = WorldRect(fixedAspect.value_or(float(size.x) / float(size.y)));
    return Display::Capture({world, Rect::FromMinMax({0, 0}, size), background, filter});
}

} // namespace Platform
