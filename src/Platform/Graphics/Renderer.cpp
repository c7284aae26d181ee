/*
 * Keeps a renderer in the draw list while it is enabled, and tells the list when it must be built
 * again. OnEnable() takes a slot, which MarkStale() refers to and Withdraw() gives back.
 */
#include "Platform/Graphics/Renderer.h"

#include "Platform/Graphics/DrawList.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Node.h"

#include <utility>

namespace Platform {

Renderer::~Renderer() {
    Withdraw();
}

void Renderer::SetMaterial(std::shared_ptr<Platform::Material> value) {
    if (material == value)
        return;
    material = std::move(value);
    MarkStale();
}

void Renderer::SetColor(std::optional<Color32> value) {
    if (std::exchange(color, value) != value)
        MarkStale();
}

Rect Renderer::WorldRect() const {
    const Rect local = LocalRect();
    const Affine& toWorld = Owner().LocalToWorld();
    const Vec2 center = toWorld.Point(local.Center());
    // Absolute axes give the box around the rotated box: a 2 by 2 square turned by 45 degrees gets
    // extents of about 1.41.
    const Vec2 extents = (glm::abs(toWorld.xAxis) * local.width + glm::abs(toWorld.yAxis) * local.height) / 2.0f;
    return Rect::FromMinMax(center - extents, center + extents);
}

void Renderer::MarkStale() {
    if (slot >= 0)
        Global<DrawList>().MarkStale(slot);
}

void Renderer::OnEnable() {
    slot = Global<DrawList>().Add(*this);
}

void Renderer::Withdraw() {
    // The list may not exist any more. Resetting the slot lets the destructor follow OnDisable()
    // without removing twice.
    if (DrawList* list = ExistingGlobal<DrawList>(); list && slot >= 0)
        list->Remove(std::exchange(slot, -1));
}

} // namespace Platform
