#pragma once

#include "App/CommandLine/Options.h"
#include "Platform/Scene/Scene.h"

namespace App {

/// Every scene of the program, by build index.
std::vector<Platform::SceneDefinition> SceneList();

/// The build index of the start scene, or of that editor's.
int FirstScene(std::optional<Editor> editor);

} // namespace App
