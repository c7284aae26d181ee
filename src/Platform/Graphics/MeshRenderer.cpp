/*
 * Links a mesh source and the renderer on the same node through a pair of plain pointers. The
 * renderer asks its source for bounds, triangles and default shader; the source passes staleness
 * on to the renderer.
 */
#include "Platform/Graphics/MeshRenderer.h"

#include "Platform/Scene/Node.h"

namespace Platform {

MeshSource::~MeshSource() {
    if (renderer)
        renderer->source = nullptr;
}

MeshRenderer::~MeshRenderer() {
    if (source)
        source->renderer = nullptr;
}

// The two may be added in either order, so each looks for the other.

void MeshSource::OnEnable() {
    // The link survives disabling, so enabling again only needs a rebuild.
    if (renderer)
        MarkStale();
    else if (MeshRenderer* sibling = Owner().Get<MeshRenderer>())
        sibling->Connect(*this);
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    if (MeshSource* sibling = source ? nullptr : Owner().Get<MeshSource>())
        Connect(*sibling);
}

void MeshRenderer::Connect(MeshSource& newSource) {
    // Both old partners are released first, so that neither keeps a pointer to an end that no
    // longer knows it.
    if (source)
        source->renderer = nullptr;
    if (newSource.renderer)
        newSource.renderer->source = nullptr;
    source = &newSource;
    newSource.renderer = this;
    MarkStale();
}

void MeshSource::MarkStale() {
    if (renderer)
        renderer->MarkStale();
}

// A disabled source stays linked but draws nothing.
const MeshSource* MeshRenderer::ActiveSource() const {
    return source && source->ActiveAndEnabled() ? source : nullptr;
}

Rect MeshRenderer::LocalRect() const {
    const MeshSource* active = ActiveSource();
    return active ? active->LocalRect() : Rect();
}

void MeshRenderer::Build(Triangles& triangles) const {
    if (const MeshSource* active = ActiveSource())
        active->Build(triangles);
}

// Unlike the bounds and triangles, this comes from a disabled source too.
const Shader& MeshRenderer::DefaultShader() const {
    return source ? source->DefaultShader() : Platform::Shader::Solid();
}

} // namespace Platform
