/*
 * Builds GL programs from shader sources and sets their uniforms for each draw. Each stage is
 * compiled and checked before linking, so an error carries the log of the step that failed. A
 * Program looks up its property locations once and later pairs them with the properties by index.
 */
#include "Platform/Graphics/Gl/Program.h"

#include "Platform/Graphics/Gl/ShaderSources.h"
#include "Platform/Graphics/Material.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// Shaders and programs have query functions of the same signature, so one check serves both.
void RequireBuilt(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    // Zero-filled, so the text is terminated even if the driver writes nothing; longer logs are
    // cut.
    std::array<char, 2000> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("Cannot build a shader: ") + log.data());
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // Deleting an attached shader only marks it, and GL keeps it as long as the program needs it.
    // The lambda adapts a function that takes one name to the release signature.
    const GlObject shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    RequireBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

} // namespace

GlObject BuildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GlObject program(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); });
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    RequireBuilt(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

Program::Program(const ShaderProgram& kind)
    : kind(&kind), object(BuildProgram(VertexShaderSource(), FragmentShaderSource(kind))) {
    for (const ShaderProperty& property : kind.properties)
        propertyUniforms.push_back(Uniform(std::string(property.name).c_str()));
}

void Program::Use(Vec4 toClip, float phase, const Material* material) const {
    // Must come first, since glUniform calls set values in the program in use.
    glUseProgram(object);
    glUniform4fv(Uniform("toClip"), 1, &toClip.x);
    glUniform1f(Uniform("phase"), phase);

    const Color color = material ? material->Color() : Color::White();
    glUniform4f(Uniform("materialColor"), color.r, color.g, color.b, color.a);
    for (std::size_t i = 0; i < kind->properties.size(); ++i) {
        const ShaderProperty& property = kind->properties[i];
        // The default also stands in when a material lacks this property.
        const Vec4 value = material ? material->Vector(property.name).value_or(property.fallback) : property.fallback;
        if (property.isVector)
            glUniform4fv(propertyUniforms[i], 1, &value.x);
        else
            glUniform1f(propertyUniforms[i], value.x);
    }
}

int Program::Uniform(const char* name) const {
    // Yields -1 for a uniform that the program lacks, and glUniform ignores that location. So a
    // shader without `phase` needs no special case.
    return glGetUniformLocation(object, name);
}

} // namespace Platform
