#pragma once

#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Scene/Component.h"

#include <memory>

/// Draws a mesh with a palette's shared material in a color of its own, so that no material is made per region.
class ColorfulMesh : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::MeshRenderer>;

    /// Also takes the material's color.
    void ShowMaterial(const std::shared_ptr<Platform::Material>& material);

    [[nodiscard]] Platform::Color MeshColor() const { return meshColor; }
    void SetMeshMaterialColor(Platform::Color color);

    int MaterialID = 0;

protected:
    void OnCreate() override;

private:
    Platform::Color meshColor;
};
