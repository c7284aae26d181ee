#pragma once

#include "Platform/Runtime/Color.h"

#include <memory>

namespace Platform {
class Material;
class GpuTexture;
struct Shader;
} // namespace Platform

namespace ColoringBook::Palette {

/// Something that a region can be painted with.
class IColoringMaterial {
public:
    virtual ~IColoringMaterial() = default;

    [[nodiscard]] virtual std::shared_ptr<Platform::Material> Material() const = 0;
    [[nodiscard]] virtual Platform::Color Color() const = 0;
    virtual void SetColor(Platform::Color color) = 0;
};

/// An entry of a palette.
class IPaletteMaterial : public IColoringMaterial {
public:
    [[nodiscard]] virtual int ID() const = 0;
    [[nodiscard]] virtual int GroupID() const = 0;
    /// What the palette's buttons draw it with; may be null.
    [[nodiscard]] virtual std::shared_ptr<Platform::Material> PreviewMaterial() const = 0;
    /// Null if the entry names an unknown shader.
    [[nodiscard]] virtual const Platform::Shader* Shader() const = 0;
    /// A texture of the content library, or -1.
    [[nodiscard]] virtual int TextureID() const = 0;
    virtual void SetMainTexture(std::shared_ptr<Platform::GpuTexture> texture) = 0;
};

} // namespace ColoringBook::Palette
