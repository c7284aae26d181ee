#include "Platform/Graphics/Shader.h"

#include <algorithm>
#include <deque>

namespace Platform {

namespace {

using Colors = Shader::Colors;

/// Shaders are constants, registered by the layers that own them, so they outlive every engine: a material made in
/// one may be drawn in the next. A deque keeps them where they are as it grows.
std::deque<Shader>& Registered() {
    static std::deque<Shader> shaders{
        {"Unlit/SolidColor", &ShaderProgram::Flat()},
        {"Sprites/Default", &ShaderProgram::Textured(), Colors::Both, RenderQueue::BACKGROUND},
        {"Text/Default", &ShaderProgram::Text(), Colors::Both, RenderQueue::TEXT},
        {"Particles/Default", &ShaderProgram::Particle(), Colors::Both, RenderQueue::EFFECTS},
        {"UI/Default", &ShaderProgram::InterfaceImage(), Colors::Both},
    };
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto& shaders = Registered();
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : &*found;
}

const Shader& Shader::Solid() {
    return Registered().front();
}

void Shader::Register(const Shader& shader) {
    auto& shaders = Registered();
    const auto found = std::ranges::find(shaders, shader.name, &Shader::name);
    if (found == shaders.end())
        shaders.push_back(shader);
    else
        *found = shader;
}

} // namespace Platform
