#pragma once

#include "Platform/Graphics/Shader.h"
#include "Platform/Runtime/Asset.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class GpuTexture;

/// A shader with its settings. A copy is independent; a change shows wherever the material is used.
class Material final : public Asset {
public:
    /// White, and named after the shader. Without a shader it draws as "Unlit/SolidColor".
    explicit Material(const Platform::Shader* shader);

    static std::shared_ptr<Material> Create(std::string_view shaderName, Platform::Color color = {1, 1, 1});
    /// The one material shared under that path, white; null for a path that was not shared.
    static std::shared_ptr<Material> Load(std::string_view path);
    /// Has Load(path) give a material of that shader. Both are constants; sharing a path again is safe.
    static void Share(std::string_view path, std::string_view shaderName);

    [[nodiscard]] const Platform::Shader& Shader() const { return *shader; }

    [[nodiscard]] Platform::Color Color() const { return color; }
    void SetColor(Platform::Color value);
    [[nodiscard]] const std::shared_ptr<GpuTexture>& MainTexture() const { return mainTexture; }
    void SetMainTexture(std::shared_ptr<GpuTexture> value);
    /// The shader's, until it is set.
    [[nodiscard]] int Queue() const { return queue; }
    void SetQueue(int value);

    /// The properties of the shader's program. One that was never set is none here, and draws with the program's
    /// default.
    [[nodiscard]] std::optional<float> Float(std::string_view property) const;
    [[nodiscard]] std::optional<Vec4> Vector(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(std::string_view property, Vec4 value);

    /// Changes with every change of a setting.
    [[nodiscard]] std::uint32_t Revision() const { return revision; }

private:
    template <class T>
    void Change(T& setting, T value);

    const Platform::Shader* shader;
    Platform::Color color{1, 1, 1};
    std::shared_ptr<GpuTexture> mainTexture;
    std::map<std::string, std::optional<Vec4>, std::less<>> properties;
    int queue;
    std::uint32_t revision = 0;
};

} // namespace Platform
