#pragma once

#include "Platform/Graphics/Material.h"
#include "Platform/Scene/Component.h"

#include <memory>
#include <optional>

namespace Platform {

struct Triangles;

/// Base of the components that cameras draw, for as long as they are active and enabled. Every change is O(1): it only
/// notes that the renderer is stale.
class Renderer : public Component {
public:
    ~Renderer() override;

    [[nodiscard]] const std::shared_ptr<Platform::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<Platform::Material> value);

    /// A color of this renderer alone, drawn in place of its material's. It stays when the material changes.
    [[nodiscard]] std::optional<Color32> Color() const { return color; }
    void SetColor(std::optional<Color32> value);

    /// A box around what it draws, in the world.
    [[nodiscard]] Rect WorldRect() const;

    /// Has it built again before it is next drawn.
    void MarkStale();

    [[nodiscard]] virtual Rect LocalRect() const = 0;
    /// Adds its triangles, in the node's space and without the tint, to an empty list.
    virtual void Build(Triangles& triangles) const = 0;
    /// What it is drawn with while it has no material.
    [[nodiscard]] virtual const Platform::Shader& DefaultShader() const = 0;
    /// A texture that is drawn in place of the material's.
    [[nodiscard]] virtual std::shared_ptr<GpuTexture> OwnTexture() const { return nullptr; }

    /// Its material's shader, or the default.
    [[nodiscard]] const Platform::Shader& Shader() const { return material ? material->Shader() : DefaultShader(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Withdraw(); }
    void OnTransformChanged() override { MarkStale(); }
    void OnParentChanged() override { MarkStale(); }
    void OnLayerChanged() override { MarkStale(); }

private:
    void Withdraw();

    std::shared_ptr<Platform::Material> material;
    std::optional<Color32> color;
    int slot = -1; ///< In the draw list.
};

} // namespace Platform
