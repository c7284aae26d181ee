#pragma once

#include "Platform/Graphics/Material.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

namespace UI {

/// Gives its node's graphic a material of its own, made from a shader.
class UIShader : public Platform::Component {
public:
    const Platform::Shader* shader = nullptr;

    void UpdateMaterial() {
        Owner().Require<Platform::Graphic>().SetMaterial(std::make_shared<Platform::Material>(shader));
    }

private:
    void OnCreate() override { UpdateMaterial(); }
};

} // namespace UI
