#pragma once

#include "Platform/Graphics/Shader.h"

#include <string>

namespace Platform {

/// The one vertex shader of all programs.
std::string VertexShaderSource();
/// The program's body with its properties and functions, and those that every body may call.
std::string FragmentShaderSource(const ShaderProgram& program);

} // namespace Platform
