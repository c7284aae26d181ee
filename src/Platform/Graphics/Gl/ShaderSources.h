#pragma once

#include "Platform/Graphics/Shader.h"

#include <string>

namespace Platform {

/// What a program samples.
enum class ProgramInput { Nothing, Texture, GlyphAtlas };

ProgramInput InputOf(ShaderProgram program);

/// The one vertex shader of all programs.
std::string VertexShaderSource();
std::string FragmentShaderSource(ShaderProgram program);

} // namespace Platform
