/*
 * Describes a shader program in constants and registers it by name. Registration passes the
 * program's address, so it has static storage.
 */
#include "SharedUI/Effects/FlowLook.h"

#include "Platform/Graphics/Shader.h"

namespace UI {

using namespace Platform;

namespace {

constexpr ShaderProperty FLOW_PROPERTIES[] = {{"_Scale", {1, 0, 0, 0}}, {"_Speed", {2, 0, 0, 0}}};

// Cubing narrows the bright bands: a band of 1 gives 0.45, one of 0.5 only about 0.056.
const ShaderProgram FLOW{
    .name = "InterfaceFlow",
    .body = R"(
        float band = Wave((uv.x + 0.35 * uv.y) * _Scale - phase * _Speed * 0.25);
        pixel = Shaded(color * Image(), 0.45 * band * band * band);
    )",
    .properties = FLOW_PROPERTIES,
    .input = ProgramInput::Texture,
    .followsTime = true,
};

} // namespace

void RegisterFlowLook() {
    Shader::Register({"UI/Flow", &FLOW, Shader::Colors::Both});
}

} // namespace UI
