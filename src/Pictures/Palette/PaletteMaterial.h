#pragma once

#include "Pictures/Palette/IPaletteMaterial.h"

#include <memory>
#include <string>

namespace Platform {
class Archive;
}

namespace ColoringBook::Palette {

/// A stored palette entry: a color and the names of what draws it. Its materials are made when first asked for.
class PaletteMaterial final : public IPaletteMaterial {
public:
    /// Plain white with id 0: what every lookup that finds nothing falls back to.
    static const std::shared_ptr<PaletteMaterial>& DefaultMaterial();

    PaletteMaterial() = default;
    PaletteMaterial(int id, std::string shaderName, std::string previewMaterialName, Platform::Color32 color,
                    int groupID);
    PaletteMaterial(std::string shaderName, Platform::Color32 color, int groupID);
    PaletteMaterial(const Platform::Material& material, int groupID);
    /// The copy has no texture, and builds its own material.
    PaletteMaterial(const PaletteMaterial& other);
    PaletteMaterial& operator=(const PaletteMaterial&) = delete;

    [[nodiscard]] int ID() const override { return id; }
    [[nodiscard]] int GroupID() const override { return groupID; }
    [[nodiscard]] int TextureID() const override { return textureID; }
    void SetTextureID(int value) { textureID = value; }
    [[nodiscard]] const std::string& ShaderName() const { return shaderName; }
    [[nodiscard]] const std::string& PreviewMaterialName() const { return previewMaterialName; }

    [[nodiscard]] Platform::Color Color() const override { return color32; }
    /// Rounds to bytes. What was painted keeps the old material; Material() builds a new one.
    void SetColor(Platform::Color color) override;

    [[nodiscard]] std::shared_ptr<Platform::Material> Material() const override;
    [[nodiscard]] std::shared_ptr<Platform::Material> PreviewMaterial() const override;
    [[nodiscard]] const Platform::Shader* Shader() const override;

    /// The built-in sparkles, unless another was set.
    [[nodiscard]] std::shared_ptr<Platform::GpuTexture> MainTexture() const;
    /// Also reaches a material that is built already: a palette's textures arrive after its materials are in use.
    void SetMainTexture(std::shared_ptr<Platform::GpuTexture> texture) override;

    void Fields(Platform::Archive& field);

private:
    int id = 0;
    int groupID = 0;
    Platform::Color32 color32;
    std::string shaderName;
    std::string previewMaterialName;
    int textureID = -1;

    mutable std::shared_ptr<Platform::GpuTexture> mainTexture;
    mutable std::shared_ptr<Platform::Material> material;
    mutable std::shared_ptr<Platform::Material> previewMaterial;
};

} // namespace ColoringBook::Palette
