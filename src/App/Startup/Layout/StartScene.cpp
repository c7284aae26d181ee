#include "App/Startup/Layout/StartScene.h"

#include "App/Startup/ApplicationLoader.h"
#include "Core/Audio/SFXSettings.h"
#include "Platform/Scene/Node.h"

namespace App {

void BuildStartScene(Platform::Node& root) {
    auto& sounds = root.AddChild("Sounds").Add<Audio::SFXSettings>();
    sounds.SfxContainer = Audio::SFXContainer::FromResources();

    auto& loader = root.AddChild("ApplicationLoader").Add<ApplicationSupport::ApplicationLoader>();
    loader.SFXSettings = sounds;
}

} // namespace App
