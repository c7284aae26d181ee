#pragma once

#include "Platform/Graphics/Gl/GlObject.h"
#include "Platform/Graphics/Shader.h"
#include "Platform/Runtime/Math.h"

#include <string>
#include <vector>

namespace Platform {

class Material;

/// Compiles and links the two stages. Throws, with the driver's message, if they do not build.
GlObject BuildProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// A compiled ShaderProgram.
class Program {
public:
    /// Throws, with the driver's message, if it does not compile.
    explicit Program(const ShaderProgram& kind);

    /// `toClip` is a scale and then an offset. Without a material the color is white and properties have their
    /// defaults.
    void Use(Vec4 toClip, float phase, const Material* material) const;

private:
    [[nodiscard]] int Uniform(const char* name) const;

    const ShaderProgram* kind;
    GlObject object;
    std::vector<int> propertyUniforms; ///< In the order of the properties.
};

} // namespace Platform
