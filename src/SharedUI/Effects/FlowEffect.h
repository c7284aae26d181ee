#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"

namespace UI {

/// Draws its graphic with a private copy of its material, in which the flow has this scale and speed.
class FlowEffect : public Platform::MaterialModifier {
public:
    float Scale = 1;
    float Speed = 2;

    std::shared_ptr<Platform::Material> ModifyMaterial(const std::shared_ptr<Platform::Material>& base) override;

private:
    std::shared_ptr<Platform::Material> cachedBaseMaterial;
    std::shared_ptr<Platform::Material> cachedMaterial;
    float cachedScale = 0;
    float cachedSpeed = 0;
};

} // namespace UI
