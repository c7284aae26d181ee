#pragma once

#include "Platform/Graphics/Renderer.h"

namespace Platform {

class MeshRenderer;

/// Base of the components that give the mesh renderer of their node something to draw.
class MeshSource : public Component {
public:
    ~MeshSource() override;

    [[nodiscard]] virtual Rect LocalRect() const = 0;
    virtual void Build(Triangles& triangles) const = 0;
    [[nodiscard]] virtual const Shader& DefaultShader() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { MarkStale(); }
    void MarkStale();

private:
    friend class MeshRenderer;

    /// A picture has two of these links for each cell, so they are not handles: each end clears the other as it goes.
    MeshRenderer* renderer = nullptr;
};

/// Draws the MeshFilter or the TextMesh of its node.
class MeshRenderer final : public Renderer {
public:
    ~MeshRenderer() override;

    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Platform::Shader& DefaultShader() const override;

private:
    friend class MeshSource;

    void OnEnable() override;
    void Connect(MeshSource& newSource);
    [[nodiscard]] const MeshSource* ActiveSource() const;

    MeshSource* source = nullptr;
};

} // namespace Platform
