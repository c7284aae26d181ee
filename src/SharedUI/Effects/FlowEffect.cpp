/*
 * Keeps one altered copy of the base material and hands it out again until the base, scale or
 * speed changes. Working on a copy leaves the base as it is for other graphics that use it.
 */
#include "SharedUI/Effects/FlowEffect.h"

#include "Platform/Graphics/Material.h"

namespace UI {

using namespace Platform;

std::shared_ptr<Material> FlowEffect::ModifyMaterial(const std::shared_ptr<Material>& base) {
    if (!base)
        return nullptr;
    if (base == cachedBaseMaterial && Approximately(Scale, cachedScale) && Approximately(Speed, cachedSpeed))
        return cachedMaterial;
    cachedBaseMaterial = base;
    cachedScale = Scale;
    cachedSpeed = Speed;
    cachedMaterial = std::make_shared<Material>(*base);
    cachedMaterial->SetFloat("_Scale", Scale);
    cachedMaterial->SetFloat("_Speed", Speed);
    return cachedMaterial;
}

} // namespace UI
