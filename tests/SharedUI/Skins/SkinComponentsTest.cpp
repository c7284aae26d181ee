/*
 * Tests the components that dress an image according to the current skin: role colors, sprites and
 * materials, along with the factory that draws shapes into a texture. The fixture supplies a small
 * skin named "test" with two colors. NewImage lets a test set the fields of a component before it
 * is created, so the first look of the image can be checked without stepping the game. Later
 * changes go through UpdateColors, a toggle or a visibility lock.
 */
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/Material.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Skins/ColorSchemeSwitch.h"
#include "SharedUI/Skins/ImageMaterialSwitcher.h"
#include "SharedUI/Skins/SpriteFactory.h"
#include "SharedUI/Skins/SpriteSwitcher.h"
#include "SharedUI/ToggleableImage.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace UI::Skins {
namespace {

using namespace Platform;
using enum ColorSchemeCode;

class SkinComponents : public testing::Test {
protected:
    SkinComponents() {
        // One code is in lower case and still has to match ACCENT_DARK. Its color #336699 equals
        // 0.2, 0.4, 0.6, the numbers expected below.
        game.WriteFile("resources/Skins/test.json", R"({"colors": [{"code": "accent_dark", "color": "#336699"},
                                                                   {"code": "TEXT_DARK", "color": "#000000"}]})");
    }

    /// An image whose further components are created once `configure` has set their fields.
    static ImageBox& NewImage(const std::function<void(Element)>& configure) {
        return Instantiate(
            [&](Node& parent) -> ImageBox& {
                // The fill comes before configure, so configure can already get the ImageBox and
                // change it.
                const Element element = Panel(parent, "Image").Fill(Color::White());
                configure(element);
                return element.Get<ImageBox>();
            },
            Scene::Root());
    }

    Testing::TestCore game{{.skin = "test"}};
};

TEST_F(SkinComponents, RoleColorIsAppliedAtCreationAtStartAndOnAChange) {
    ImageBox& image = NewImage([](Element e) { e.Add<SwitchableBackgroundColor>(ACCENT_DARK, 0.5f); });
    auto& role = image.Owner().Require<SwitchableBackgroundColor>();
    EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));

    role.Opacity = 0.3f;
    game.Step();
    EXPECT_EQ(image.GetColor().a, 0.3f);

    // With the role unchanged UpdateColors leaves a color set by hand alone. Only the new code
    // repaints the image, and it keeps the opacity of 0.3.
    image.SetColor(Color::White());
    role.UpdateColors();
    EXPECT_EQ(image.GetColor(), Color::White());
    role.Code = TEXT_DARK;
    role.UpdateColors();
    EXPECT_EQ(image.GetColor(), Color(0, 0, 0, 0.3f));
}

TEST_F(SkinComponents, SaturationPalesTheRole) {
    const ImageBox& image =
        NewImage([](Element e) { e.Add<SwitchableBackgroundColorWithSaturation>(TEXT_DARK, 0.25f); });
    // Saturation blends from white towards the role: for black at 0.25 that is 1 - 0.25 = 0.75 in
    // each channel.
    EXPECT_EQ(image.GetColor(), Color(0.75f, 0.75f, 0.75f));
}

TEST_F(SkinComponents, ToggleColorFollowsItsToggleFromCreation) {
    const ImageBox& image = NewImage([](Element e) {
        auto& color = e.Add<SwitchableToggleColor>();
        color.ActiveColor = ACCENT_DARK;
        color.NormalColor = TEXT_DARK;
        color.Toggle = e.Add<Toggle>();
        // The toggle is on before creation, so the image must begin with the active color without
        // any change event.
        color.Toggle->SetIsOn(true);
    });
    EXPECT_EQ(image.GetColor(), ColorOf(ACCENT_DARK));
    image.Owner().Require<Toggle>().SetIsOn(false);
    EXPECT_EQ(image.GetColor(), Color::Black());
}

TEST_F(SkinComponents, SpriteSwitcherHidesAMissingSpriteAndRespectsTheLock) {
    const auto old = std::make_shared<Sprite>(std::make_shared<GpuTexture>(1, 1));
    // A copy shares the texture but is a different object, so comparing pointers tells it from the
    // old sprite.
    const auto common = std::make_shared<Sprite>(*old);
    struct Case {
        std::shared_ptr<Sprite> common;
        bool allowEmpty, hideEmpty, locked;
        std::shared_ptr<Sprite> expected;
        bool visible;
    };
    // In order: a sprite is set and shown; a lock keeps it hidden although it is set; an allowed
    // empty sprite replaces the old one and hides the image; a forbidden one keeps the old sprite
    // but still hides the image; without hiding, the old sprite simply stays visible.
    const Case cases[] = {
        {common, false, true, false, common, true},   {common, false, false, true, common, false},
        {nullptr, true, true, false, nullptr, false}, {nullptr, false, true, false, old, false},
        {nullptr, false, false, false, old, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const ImageBox& image = NewImage([&](Element e) {
            e.Get<ImageBox>().SetSprite(old);
            auto& switcher = e.Add<SpriteSwitcher>();
            switcher.Common = c.common;
            switcher.AllowEmptySprites = c.allowEmpty;
            switcher.HideEmptySprite = c.hideEmpty;
            if (c.locked) {
                // The lock is in place before the switcher is created, so the switcher meets an
                // image already locked as hidden.
                e.Add<ToggleableImage>().img = e;
                e.Get<ToggleableImage>().LockVisibility(false);
            }
        });
        EXPECT_EQ(image.GetSprite(), c.expected);
        EXPECT_EQ(image.Enabled(), c.visible);
        if (c.locked) {
            image.Owner().Require<ToggleableImage>().LockVisibility(true);
            EXPECT_TRUE(image.Enabled());
        }
    }
}

TEST_F(SkinComponents, MaterialSwitcherSetsMaterialAndSize) {
    const auto metal = Material::Create("UI/Default");
    const ImageBox& image = NewImage([&](Element e) {
        e.Add<ImageMaterialSwitcher>().Common = metal;
        e.Get<ImageMaterialSwitcher>().CommonSize = {30, 40};
    });
    EXPECT_EQ(image.GetMaterial(), metal);
    EXPECT_EQ(image.OwnBox().Size(), Vec2(30, 40));
}

TEST(SpriteFactory, DrawsItsShapes) {
    GpuTexture texture(6, 6);
    const auto drawn = [&] {
        std::string rows;
        // The space is added in the loop's increment, after the row's pixels, so every row ends
        // with one.
        for (int y = 0; y < 6; ++y, rows += ' ')
            for (const Color32 pixel : texture.Pixels().Row(y))
                rows += pixel.a ? '#' : '.';
        return rows;
    };
    // The circle is only an outline and its inside stays transparent, while the squircle below is
    // filled and just loses its corners.
    SpriteFactory::DrawCircle(texture, {6, 6});
    EXPECT_EQ(drawn(), "..##.. .#..## #....# #....# .#...# .####. ");
    SpriteFactory::DrawSquircle(texture, {6, 6}, 2);
    EXPECT_EQ(drawn(), ".####. ###### ###### ###### ###### .####. ");
    // A shape larger than the 6 by 6 texture is refused with an exception.
    EXPECT_THROW(SpriteFactory::DrawSquircle(texture, {8, 8}, 2), std::out_of_range);
}

} // namespace
} // namespace UI::Skins
