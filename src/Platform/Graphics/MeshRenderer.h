#pragma once

#include "Platform/Graphics/Renderer.h"

namespace Platform {

class MeshRenderer;

/// Base of the components that give the mesh renderer of their node something to draw.
class MeshSource : public Component {
public:
    [[nodiscard]] virtual Rect LocalRect() const = 0;
    virtual void Build(Triangles& triangles) const = 0;
    [[nodiscard]] virtual const Shader& DefaultShader() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { MarkStale(); }
    void MarkStale();

private:
    friend class MeshRenderer;

    Handle<MeshRenderer> renderer;
};

/// Draws the MeshFilter or the TextMesh of its node.
class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Platform::Shader& DefaultShader() const override;

private:
    friend class MeshSource;

    void OnEnable() override;
    void Connect(MeshSource& newSource);
    [[nodiscard]] const MeshSource* ActiveSource() const;

    Handle<MeshSource> source;
};

} // namespace Platform
