#include "Platform/Graphics/Gl/WindowCopy.h"

#include "Platform/Graphics/Gl/Program.h"

#include <GLES3/gl3.h>

namespace Platform {

namespace {

// One triangle that covers the viewport, made without any vertex data.
constexpr const char* COPY_VERTEX_SHADER = R"(#version 300 es
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1);
}
)";

constexpr const char* COPY_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D frame;
uniform ivec2 offset;
out vec4 pixel;

void main() {
    pixel = texelFetch(frame, ivec2(gl_FragCoord.xy) - offset, 0);
}
)";

} // namespace

WindowCopy::WindowCopy()
    : program(BuildProgram(COPY_VERTEX_SHADER, COPY_FRAGMENT_SHADER)),
      vertexArray(glGenVertexArrays, glDeleteVertexArrays), offsetUniform(glGetUniformLocation(program, "offset")) {}

void WindowCopy::Draw(const RenderTarget& frame, Vec2i boundSize) const {
    glDisable(GL_SCISSOR_TEST);
    if (boundSize != frame.Size()) {
        glClearColor(0.17f, 0.15f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Vec2i offset = (boundSize - frame.Size()) / 2;
    glViewport(offset.x, offset.y, frame.Size().x, frame.Size().y);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniform2i(offsetUniform, offset.x, offset.y);
    frame.BindPixels();
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The frame's pixels are drawn on next, and must not stay where a program could read them meanwhile.
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Platform
