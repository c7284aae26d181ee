#include "Platform/Graphics/Material.h"

#include "Platform/Runtime/Redraw.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace {

struct BuiltInMaterials {
    BuiltInMaterials() {
        Add("Materials/UISolidColor", "UI/Default");
        Add("Materials/UIStarshine", "UI/Starshine");
        Add("Materials/UIMetal", "UI/Metal");
    }

    void Add(const char* path, std::string_view shader) { all.emplace_back(Material::Create(shader))->SetName(path); }

    std::vector<std::shared_ptr<Material>> all;
};

} // namespace

Material::Material(const Platform::Shader* shader)
    : shader(shader ? shader : &Platform::Shader::Solid()), queue(this->shader->queue) {
    SetName(std::string(this->shader->name));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, Platform::Color color) {
    auto material = std::make_shared<Material>(Platform::Shader::Find(shaderName));
    material->color = color;
    return material;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    const auto& all = Global<BuiltInMaterials>().all;
    const auto found = std::ranges::find(all, path, &Material::Name);
    return found == all.end() ? nullptr : *found;
}

template <class T>
void Material::Change(T& setting, T value) {
    if (setting == value)
        return;
    setting = std::move(value);
    ++revision;
    Redraw::Request();
}

void Material::SetColor(Platform::Color value) {
    Change(color, value);
}

void Material::SetMainTexture(std::shared_ptr<Texture> value) {
    Change(mainTexture, std::move(value));
}

void Material::SetQueue(int value) {
    Change(queue, value);
}

std::optional<float> Material::Float(std::string_view property) const {
    const std::optional<Vec4> value = Vector(property);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Vec4> Material::Vector(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? std::nullopt : found->second;
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Change(properties[std::string(property)], std::optional(value));
}

} // namespace Platform
