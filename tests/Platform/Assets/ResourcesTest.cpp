/*
 * Checks how resources are found by name without an extension, shared between callers and reported
 * when unusable. Each test writes its files into the engine's own folder and then loads them by
 * relative name. Pictures are decoded late: loading reads the header, and damage further on
 * appears only when the pixels are requested.
 */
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
    // The name itself contains a dot, so ".5" must not be taken for the extension.
    engine.WriteFile("resources/Palettes/v1.5.json", "{}");
    engine.WriteFile("secret.json", "secret");

    EXPECT_EQ(Resources::LoadText("Palettes/v1.5"), "{}");
    // A path through the parent folder, a full path and an empty one all give no text, even though
    // secret.json exists beside the resources folder.
    for (const std::string& path : {std::string("../secret"), (engine.folder / "secret").string(), std::string()})
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;

    // An override maps the resource name to a full file path, may lie outside the folder, and wins
    // over the resource of the same name.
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
    // The sprite and a direct request share one texture object, so the picture is not loaded
    // twice.
    EXPECT_EQ(sprite->texture, Resources::LoadTexture("UI/badge"));

    EXPECT_FALSE(Resources::LoadSprite("broken"));
    EXPECT_FALSE(Resources::LoadAudioClip("broken"));
    // The name exists, but only as a picture, so there is no clip to return.
    EXPECT_FALSE(Resources::LoadAudioClip("UI/badge"));
    EXPECT_EQ(engine.log.Count("broken."), 2);
}

TEST(Resources, PngIsDecodedWhenItsPixelsAreFirstAskedForAndADamagedOneIsThenNamedInTheLog) {
    Testing::TestEngine engine;
    Bitmap picture(3, 2);
    // With six pixels, i reaches 5 and 40 * i stays at 200, within a byte. The pixels all differ
    // and are translucent, so swapped rows or altered alpha would show.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Color32(std::uint8_t(40 * i), 200, std::uint8_t(255 - 40 * i), std::uint8_t(100 + i));
    const Bytes png = EncodePng(picture);
    engine.WriteFile("resources/whole.png", AsText(png));
    // Its header is whole, and the pixels after it are cut short.
    engine.WriteFile("resources/cut.png", AsText(png).substr(0, png.size() - 20));

    const auto whole = Resources::LoadTexture("whole");
    const auto cut = Resources::LoadTexture("cut");
    ASSERT_TRUE(whole && cut);
    EXPECT_EQ(whole->Size(), Vec2i(3, 2));
    EXPECT_EQ(cut->Size(), Vec2i(3, 2));
    // Must come before Pixels() is called: up to here only the header has been needed, and the
    // damage is not yet known.
    EXPECT_EQ(engine.log.Count("cut"), 0);

    EXPECT_EQ(whole->Pixels(), picture);
    // Damaged pixels are replaced by a blank bitmap of the size in the header, so the size that
    // callers have already seen stays true.
    EXPECT_EQ(cut->Pixels(), Bitmap(3, 2));
    EXPECT_EQ(cut->Size(), Vec2i(3, 2));
    EXPECT_EQ(engine.log.Count("The image cut is damaged"), 1);
}

} // namespace
} // namespace Platform
