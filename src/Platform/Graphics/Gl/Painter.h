#pragma once

#include "Platform/Graphics/Gl/DeviceTextures.h"
#include "Platform/Graphics/Gl/Program.h"
#include "Platform/Graphics/Gl/RenderTarget.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"
#include "Platform/Runtime/Color.h"

#include <map>
#include <memory>

namespace Platform {

/// How one call draws its triangles.
struct Brush {
    const ShaderProgram* program = &ShaderProgram::Flat();
    std::shared_ptr<const GpuTexture> texture;
    const Material* material = nullptr;
    /// Opaque triangles are not blended, which is much faster on a software driver.
    bool opaque = false;
    /// Moves the highlights of the programs that have any.
    float phase = 0;
};

/// Makes the draw calls, with the programs and textures that it keeps on the device.
class Painter {
public:
    Painter();

    /// The target must last until Resolve().
    void Begin(const RenderTarget& target, Sampling sampling);
    /// Ends the multisampling, if it has not ended, and the clip. What smooths its own edges is best drawn afterwards,
    /// when it costs a software driver far less.
    void Resolve();
    /// Has that part of the plane drawn on those pixels.
    void Project(const Rect& source, const Rect& pixels);
    /// Keeps clearing and drawing to these pixels.
    void Clip(const Rect& pixels);
    void Clear(Color color);
    void Draw(const TriangleBuffer& triangles, const Brush& brush);
    /// Lays pieces of the resolved pixels of a target of the same size over these, pixel for pixel, in one call. The
    /// pieces are in pixels, and their uv is the same place in the layer.
    void Composite(const RenderTarget& layer, const TriangleBuffer& pieces);

    /// Since Begin().
    [[nodiscard]] int DrawCalls() const { return drawCalls; }

private:
    void BindInput(const Brush& brush);
    void DrawWith(const ShaderProgram& program, const TriangleBuffer& triangles, const Brush& brush);

    std::map<const ShaderProgram*, Program> programs;
    DeviceTextures textures;
    std::shared_ptr<const GpuTexture> white;
    std::shared_ptr<const GpuTexture> black;
    const RenderTarget* unresolved = nullptr;
    Rect area;
    Vec4 toClip;
    int drawCalls = 0;
};

} // namespace Platform
