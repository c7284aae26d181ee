#include "Platform/Assets/Resources.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Resources, TextIsFoundWithoutItsExtensionAndOnlyInsideTheFolder) {
    Testing::TestEngine engine;
    engine.WriteFile("resources/Palettes/v1.5.json", "{}");
    engine.WriteFile("secret.json", "secret");

    EXPECT_EQ(Resources::LoadText("Palettes/v1.5"), "{}");
    for (const std::string& path : {std::string("../secret"), (engine.folder / "secret").string(), std::string()})
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;

    Application::Current().resourceOverrides["Palettes/v1.5"] = engine.WriteFile("mine", "[]");
    EXPECT_EQ(Resources::LoadText("Palettes/v1.5"), "[]");
}

TEST(Resources, ImageIsLoadedOnceAndAnUnusableFileIsNamedInTheLog) {
    Testing::TestEngine engine;
    engine.WriteFile("resources/UI/badge.png", AsText(EncodePng(Bitmap(3, 2))));
    engine.WriteFile("resources/broken.png", "not a picture");
    engine.WriteFile("resources/broken.wav", "not a sound");

    const auto sprite = Resources::LoadSprite("UI/badge");
    EXPECT_EQ(sprite->Name(), "badge");
    EXPECT_EQ(sprite->rect.Size(), Vec2(3, 2));
    EXPECT_EQ(sprite->texture, Resources::LoadTexture("UI/badge"));

    EXPECT_FALSE(Resources::LoadSprite("broken"));
    EXPECT_FALSE(Resources::LoadAudioClip("broken"));
    EXPECT_FALSE(Resources::LoadAudioClip("UI/badge"));
    EXPECT_EQ(engine.log.Count("broken."), 2);
}

} // namespace
} // namespace Platform
