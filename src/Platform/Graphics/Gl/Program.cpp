#include "Platform/Graphics/Gl/Program.h"

#include "Platform/Graphics/Gl/ShaderSources.h"
#include "Platform/Graphics/Material.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Platform {

namespace {

struct FloatProperty {
    const char* name;
    float fallback;
};

constexpr FloatProperty FLOAT_PROPERTIES[] = {{"_Scale", 1}, {"_Speed", 2}, {"_Width", 0.8f}, {"_Hue", 0}};

void RequireBuilt(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 2000> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("Cannot build a shader: ") + log.data());
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GlObject shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    RequireBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

} // namespace

Program::Program(ShaderProgram kind)
    : object(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); }) {
    AttachStage(object, GL_VERTEX_SHADER, VertexShaderSource());
    AttachStage(object, GL_FRAGMENT_SHADER, FragmentShaderSource(kind));
    glLinkProgram(object);
    RequireBuilt(object, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Use(Vec4 toClip, float phase, const Material* material) const {
    glUseProgram(object);
    glUniform4fv(Uniform("toClip"), 1, &toClip.x);
    glUniform1f(Uniform("phase"), phase);

    const Color color = material ? material->Color() : Color::White();
    glUniform4f(Uniform("materialColor"), color.r, color.g, color.b, color.a);
    for (const auto& [name, fallback] : FLOAT_PROPERTIES)
        glUniform1f(Uniform(name), material ? material->Float(name).value_or(fallback) : fallback);
    const Vec4 wholeTexture(0, 0, 1, 1);
    const Vec4 rect = material ? material->Vector("_Rect").value_or(wholeTexture) : wholeTexture;
    glUniform4fv(Uniform("_Rect"), 1, &rect.x);
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(object, name);
}

} // namespace Platform
