#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Drawing/VertexStream.h"

#include <memory>

namespace Platform {

class Material;
class GpuTexture;

/// Something drawn in a box; a node has at most one. A subclass builds the mesh, which is kept until MarkMeshStale(),
/// or a change of size, color or pixel density. One that overrides OnEnable() or OnDisable() calls the base.
class Graphic : public BoxComponent {
public:
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Null draws the texture times the vertex color. Changes to a material's properties show by themselves.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// The material after the node's MaterialModifiers.
    [[nodiscard]] std::shared_ptr<Material> DrawnMaterial() const;
    /// Null for a graphic that is drawn in its vertex colors alone.
    [[nodiscard]] virtual std::shared_ptr<GpuTexture> MainTexture() const { return nullptr; }

    /// Whether pointers stop at it, however transparent it is.
    [[nodiscard]] bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }
    /// Whether the point is in its box. A subclass may narrow that.
    [[nodiscard]] virtual bool HitTest(Vec2 screenPoint) const;

    /// Also has the material modifiers asked again.
    void MarkMeshStale();
    /// The mesh after the node's MeshEffects, built now if it is stale.
    const VertexStream& CurrentMesh();

    /// Whether the mesh is glyphs, which are drawn on whole pixels from the glyph atlas.
    [[nodiscard]] virtual bool IsGlyphs() const { return false; }
    /// Whether the mesh has slanted edges that it does not feather, so that it must be multisampled.
    [[nodiscard]] virtual bool HasHardEdges() const { return false; }

protected:
    /// Fills the empty stream, in local coordinates.
    virtual void BuildMesh(VertexStream& mesh) = 0;
    /// The scale factor of the canvas.
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }

    template <class T>
    void SetAndRebuild(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return;
        field = value;
        MarkMeshStale();
    }

    void OnEnable() override { MarkMeshStale(); }
    void OnDisable() override { Repaint(); }

private:
    Color color = Color::White();
    std::shared_ptr<Material> material;
    VertexStream builtMesh;
    Rect builtRect;
    float pixelsPerUnit = 1;
    int builtAtlasGeneration = 0;
    bool meshIsStale = true;
    bool takesHits = true;
};

/// Base of the components that change their node's graphic while they are enabled.
class GraphicModifier : public BoxComponent {
protected:
    /// To be called when a setting changes.
    void MarkGraphicStale() const;

    void OnEnable() override { MarkGraphicStale(); }
    void OnDisable() override { MarkGraphicStale(); }
};

/// Changes the graphic's mesh each time that it is built.
class MeshEffect : public GraphicModifier {
public:
    virtual void ModifyMesh(VertexStream& mesh) = 0;
};

/// Chooses the material with which the graphic is drawn.
class MaterialModifier : public GraphicModifier {
public:
    /// `base` is null for a graphic without a material.
    virtual std::shared_ptr<Material> ModifyMaterial(const std::shared_ptr<Material>& base) = 0;
};

} // namespace Platform
