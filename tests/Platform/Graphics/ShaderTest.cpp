/*
 * Checks two lookups by text, shaders by name and shared materials by path. A key not yet
 * registered finds nothing, and a known one leads to the same object each time.
 */
#include "Platform/Graphics/Shader.h"
#include "Platform/Graphics/Material.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(ShaderRegistry, KnowsOnlyWhatIsRegisteredAndKeepsItsAddressWhenRegisteredAgain) {
    EXPECT_FALSE(Shader::Find("Test/Registered"));
    // Creating a material from an unknown name does not fail: it falls back to the plain colour
    // shader.
    EXPECT_EQ(Material::Create("Test/Registered")->Shader().name, "Unlit/SolidColor");

    Shader::Register({"Test/Registered", &ShaderProgram::Flat()});
    const Shader* first = Shader::Find("Test/Registered");
    ASSERT_TRUE(first);
    // The second registration overwrites the entry in place, so a pointer taken earlier stays
    // valid and shows the new program and queue.
    Shader::Register({"Test/Registered", &ShaderProgram::Textured(), Shader::Colors::Both, RenderQueue::TEXT});
    EXPECT_EQ(Shader::Find("Test/Registered"), first);
    EXPECT_EQ(first->program, &ShaderProgram::Textured());
    EXPECT_EQ(first->queue, RenderQueue::TEXT);
}

TEST(SharedMaterials, ALoadedPathGivesOneMaterialOfItsShader) {
    EXPECT_FALSE(Material::Load("Materials/TestShared"));
    Material::Share("Materials/TestShared", "UI/Default");
    const auto shared = Material::Load("Materials/TestShared");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Name(), "Materials/TestShared");
    EXPECT_EQ(shared->Shader().name, "UI/Default");
    EXPECT_EQ(Material::Load("Materials/TestShared"), shared);
}

} // namespace
} // namespace Platform
