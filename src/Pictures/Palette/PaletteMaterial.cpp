/*
 * Turns the names and color of a stored palette entry into a material, a preview material and a
 * texture, each made on first request and then kept in a mutable member. The two setters treat a
 * built material differently: SetColor lets go of it, while SetMainTexture changes it in place.
 * Fields both reads and writes the entry, with the color as hex text.
 */
#include "Pictures/Palette/PaletteMaterial.h"

#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Storage/Archive.h"

namespace ColoringBook::Palette {

using Utility::Extensions::Color32Utils;

namespace {

// Gives the shared default entry a type of its own, by which Platform::Global is asked for it.
struct DefaultEntry {
    std::shared_ptr<PaletteMaterial> entry = std::make_shared<PaletteMaterial>(
        0, "Unlit/SolidColor", "Materials/UISolidColor", Platform::Color32(255, 255, 255), 0);
};

} // namespace

const std::shared_ptr<PaletteMaterial>& PaletteMaterial::DefaultMaterial() {
    return Platform::Global<DefaultEntry>().entry;
}

PaletteMaterial::PaletteMaterial(int id, std::string shaderName, std::string previewMaterialName,
                                 Platform::Color32 color, int groupID)
    : id(id), groupID(groupID), color32(color), shaderName(std::move(shaderName)),
      previewMaterialName(std::move(previewMaterialName)) {}

PaletteMaterial::PaletteMaterial(std::string shaderName, Platform::Color32 color, int groupID)
    : PaletteMaterial(0, std::move(shaderName), "", color, groupID) {}

PaletteMaterial::PaletteMaterial(const Platform::Material& material, int groupID)
    : PaletteMaterial(std::string(material.Shader().name), material.Color(), groupID) {}

// Only the five values passed here carry over. textureID starts again at -1, and the cached
// pointers start null, so the copy never shares a material with its source.
PaletteMaterial::PaletteMaterial(const PaletteMaterial& other)
    : PaletteMaterial(other.id, other.shaderName, other.previewMaterialName, other.color32, other.groupID) {}

void PaletteMaterial::SetColor(Platform::Color color) {
    color32 = color;
    // Dropping the pointer leaves the old object untouched for whoever still holds it; recoloring
    // it would change what they have drawn.
    material = nullptr;
}

std::shared_ptr<Platform::Material> PaletteMaterial::Material() const {
    if (!material) {
        material = std::make_shared<Platform::Material>(Shader());
        material->SetColor(Color());
        // Goes through MainTexture(), which loads the built-in texture if none was set.
        material->SetMainTexture(MainTexture());
    }
    return material;
}

std::shared_ptr<Platform::Material> PaletteMaterial::PreviewMaterial() const {
    if (!previewMaterial)
        previewMaterial = Platform::Material::Load(previewMaterialName);
    if (!previewMaterial)
        previewMaterial = DefaultMaterial()->previewMaterial;
    return previewMaterial;
}

const Platform::Shader* PaletteMaterial::Shader() const {
    return Platform::Shader::Find(shaderName);
}

std::shared_ptr<Platform::GpuTexture> PaletteMaterial::MainTexture() const {
    if (!mainTexture)
        mainTexture = Platform::Resources::LoadTexture("Shaders/stars6");
    return mainTexture;
}

void PaletteMaterial::SetMainTexture(std::shared_ptr<Platform::GpuTexture> texture) {
    mainTexture = std::move(texture);
    // Without a built material there is nothing to update, since Material() takes the texture when
    // it builds. Asking MainTexture() means that a null argument brings the built-in texture back.
    if (material)
        material->SetMainTexture(MainTexture());
}

void PaletteMaterial::Fields(Platform::Archive& field) {
    std::string mainColor = field.IsReading() ? "" : Color32Utils::ToHexString(color32);
    field("id", id);
    field("groupID", groupID);
    field("mainColor", mainColor);
    field("shaderName", shaderName);
    field("previewMaterial", previewMaterialName);
    field("textureID", textureID);
    // Has to follow the field calls, because mainColor is filled by them. When writing, color32 is
    // already the source of the text.
    if (field.IsReading())
        color32 = Color32Utils::FromHexString(mainColor);
}

} // namespace ColoringBook::Palette
