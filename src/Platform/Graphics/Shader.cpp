#include "Platform/Graphics/Shader.h"

#include <algorithm>

namespace Platform {

namespace {

using Colors = Shader::Colors;

constexpr Shader SHADERS[] = {
    {"Unlit/SolidColor", ShaderProgram::Flat},
    {"Unlit/VertexColor", ShaderProgram::Flat, Colors::Both},
    {"Unlit/Highlight", ShaderProgram::Flat, Colors::Tint, RenderQueue::GEOMETRY, "Highlight"},
    {"Unlit/Uncolored", ShaderProgram::Flat, Colors::Vertex},
    {"Unlit/StarshineColored", ShaderProgram::Starshine},
    {"Unlit/MetalColored", ShaderProgram::Metal},
    {"Unlit/SolidTexture", ShaderProgram::Textured, Colors::Vertex},
    {"Sprites/Default", ShaderProgram::Textured, Colors::Both, RenderQueue::BACKGROUND},
    {"Text/Default", ShaderProgram::Text, Colors::Both, RenderQueue::TEXT},
    {"Particles/Default", ShaderProgram::Particle, Colors::Both, RenderQueue::EFFECTS},
    {"UI/Default", ShaderProgram::InterfaceImage, Colors::Both},
    {"UI/Starshine", ShaderProgram::InterfaceStarshine, Colors::Both},
    {"UI/Metal", ShaderProgram::InterfaceMetal, Colors::Both},
    {"UI/Flow", ShaderProgram::InterfaceFlow, Colors::Both},
    {"UI/HueRing", ShaderProgram::HueRing, Colors::Both},
    {"UI/HueTriangle", ShaderProgram::HueTriangle, Colors::Both},
};

} // namespace

const Shader* Shader::Find(std::string_view name) {
    const Shader* found = std::ranges::find(SHADERS, name, &Shader::name);
    return found == std::end(SHADERS) ? nullptr : found;
}

const Shader& Shader::Solid() {
    return SHADERS[0];
}

} // namespace Platform
