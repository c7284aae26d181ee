/*
 * Couples a shader with the settings it is drawn with, and shares materials by path. Share() fills
 * a process-wide table from path to shader name; Load() makes a material from an entry on the
 * first request and returns that same object afterwards. The public setters go through Change(),
 * which raises the revision and requests a frame only if the value differs.
 */
#include "Platform/Graphics/Material.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Redraw.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace {

struct SharedPath {
    std::string_view path;
    std::string_view shader;
};

/// Like shaders, the paths are registered by the layers that own them and outlive every engine.
std::vector<SharedPath>& SharedPaths() {
    static std::vector<SharedPath> paths;
    return paths;
}

/// The materials themselves may change, so each engine makes its own.
struct SharedMaterials {
    std::vector<std::shared_ptr<Material>> all;
};

} // namespace

// The queue is read through the member, not the parameter, which may be null. This relies on
// `shader` being declared before `queue`.
Material::Material(const Platform::Shader* shader)
    : shader(shader ? shader : &Platform::Shader::Solid()), queue(this->shader->queue) {
    SetName(std::string(this->shader->name));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, Platform::Color color) {
    auto material = std::make_shared<Material>(Platform::Shader::Find(shaderName));
    // Set directly, without a new revision or a frame: nothing can be drawing the material yet.
    material->color = color;
    return material;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    auto& all = Global<SharedMaterials>().all;
    if (const auto made = std::ranges::find(all, path, &Material::Name); made != all.end())
        return *made;
    const auto& paths = SharedPaths();
    const auto shared = std::ranges::find(paths, path, &SharedPath::path);
    if (shared == paths.end())
        return nullptr;
    all.push_back(Create(shared->shader));
    // The name doubles as the key that Load() searches by, so it has to replace the shader's name
    // given by the constructor.
    all.back()->SetName(std::string(path));
    return all.back();
}

// Sharing a path again replaces its shader name, but a material that Load() has already made keeps
// its shader.
void Material::Share(std::string_view path, std::string_view shaderName) {
    auto& paths = SharedPaths();
    if (const auto found = std::ranges::find(paths, path, &SharedPath::path); found != paths.end())
        found->shader = shaderName;
    else
        paths.push_back({path, shaderName});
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

void Material::SetMainTexture(std::shared_ptr<GpuTexture> value) {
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
    // A new entry starts as an empty optional, so the first value differs even if it is zero:
    // SetFloat() with 0 on an unset property still raises the revision.
    Change(properties[std::string(property)], std::optional(value));
}

} // namespace Platform
