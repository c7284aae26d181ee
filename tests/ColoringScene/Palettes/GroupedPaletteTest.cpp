/*
 * Checks the palette whose colors lie in groups, together with the dialog in which players mix
 * colors of their own. Own colors live in group -1 and are numbered -1, -2, -3 in the order they
 * were added. AddOwnColor opens that group and the dialog, MixAndApply taps the wheel and
 * confirms, and the tests then compare the active material, the painted regions and the stored
 * colors. ColorWheel starts with the dialog already open and tests the wheel by itself.
 */
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"
#include "ColoringScene/Palettes/ComplexPaletteBuilder.h"
#include "ColoringScene/TestScreen.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace UI::ColoringScene;
using ColoringBook::Palette::PaletteProvider;

class GroupedPalette : public ::testing::Test {
protected:
    // The serialized material that stands for an own color's style. It differs from the color's
    // own ID, which is -1, -2 and so on.
    static constexpr int SOLID = -1001;
    static constexpr int GLITTER = -1002;

    static auto& Palette() { return TestScreen::Find<ComplexPaletteBuilder>(); }
    static auto& Wheel() { return TestScreen::Find<ColorPicker::ColorPickerHSV>(); }

    /// On the wheel, in radii from its centre.
    static Vec2 WheelPoint(Vec2 offset) {
        const Rect rect = Wheel().OwnBox().ScreenRect();
        // The width serves both axes, which takes the wheel to be square. On a wheel 200 pixels
        // wide, an offset of (0, 0.55) lies 55 pixels from the centre.
        return rect.Center() + offset * rect.width / 2.0f;
    }

    /// Mixes a strong color of the hue that lies in that direction, and applies it.
    Color32 MixAndApply(Vec2 direction) {
        // At 0.9 of the radius the tap lands on the hue ring, so only its direction matters.
        game.Tap(WheelPoint(direction * 0.9f));
        // This point is inside the triangle, towards the corner of the pure color, where
        // saturation and value are high.
        game.Tap(WheelPoint({0, 0.55f}));
        // Read while the dialog is still open, as the next press applies the color.
        const Color32 mixed = Wheel().Color();
        game.Press("ApplyColor");
        return mixed;
    }

    // The group has to be opened first, because its add buttons are shown only there.
    Color32 AddOwnColor(std::string_view addButton, Vec2 direction) {
        game.Press("Group_-001");
        game.Press(addButton);
        return MixAndApply(direction);
    }

    // The tool is chosen first, so the touch on the region takes up its color instead of painting
    // it.
    void Pick(int region) {
        game.Press("Eyedropper");
        game.Paint(region);
    }

    TestScreen game{SamplePicture{}};
};

TEST_F(GroupedPalette, GroupButtonShowsTheChosenColorUntilTheGroupIsLeft) {
    game.Press("Group_001");
    EXPECT_EQ(MaterialManager::Active(), 1) << "the middle one";
    game.Press("Color_002");
    const auto& groupButton = Scene::Find("Group_001")->Require<ColorSelector>();
    EXPECT_EQ(groupButton.Color(), PaletteProvider::GetColor(2));

    game.Press("Group_002");
    // Once another group is chosen, the button goes back to the color of the group's default
    // choice.
    EXPECT_EQ(groupButton.Color(), PaletteProvider::GetColor(1));
    EXPECT_FALSE(IsShown("Color_002"));
    EXPECT_TRUE(IsShown("Color_003"));

    const int active = MaterialManager::Active();
    game.Press("Group_-001");
    EXPECT_EQ(MaterialManager::Active(), active) << "an empty group has nothing to offer";
}

TEST_F(GroupedPalette, StartsOnTheFirstGroupIfTheDrawnOneIsMissing) {
    // The file is written during the restart, in time for the new game to read it. Group 7 is then
    // the only one there is.
    game.Restart([&] {
        game.WriteFile("resources/Palettes/default.json", R"({"materials": [
            {"id": 0, "groupID": 7, "mainColor": "#ffffff", "shaderName": "Unlit/SolidColor"},
            {"id": 1, "groupID": 7, "mainColor": "#ff0000", "shaderName": "Unlit/SolidColor"}]})");
    });
    game.Enter(1);
    EXPECT_EQ(Palette().ActiveGroup(), 7);
}

TEST_F(GroupedPalette, OwnColorsAreMadeChangedAndDeletedAndOutlastARestart) {
    AddOwnColor("AddColor_-001", {1, 0});
    AddOwnColor("AddColor_-002", {0, 1});
    const Color32 third = AddOwnColor("AddColor_-003", {-1, 0});
    EXPECT_EQ(MaterialManager::Active(), -3);
    EXPECT_EQ(Color32(MaterialManager::ActiveColor()), third);

    // Color -3 is active after being added, so this tap merely changes the selection. The second
    // tap opens the dialog.
    game.Press("Color_-001");
    EXPECT_FALSE(IsShown("ApplyColor")) << "the first tap only selects";
    game.Press("Color_-001");
    game.Press("Style_2");
    const Color32 changed = MixAndApply({0, -1});
    game.Paint(0);

    game.Press("Color_-002");
    game.Press("Color_-002");
    game.Press("DeleteColor");
    // With the middle color gone, the one before it becomes active.
    EXPECT_EQ(MaterialManager::Active(), -1);

    game.Restart();
    game.Enter(1);
    EXPECT_EQ(game.ColorOf(0), changed);
    // The region keeps the style as well, which was changed to the second one before painting.
    EXPECT_EQ(game.Materials()[0], GLITTER);
    game.Press("Group_-001");
    EXPECT_TRUE(IsShown("AddColor_-003"));
    EXPECT_EQ(Color32(Palette().SelectorLeadingTo(-1)->Color()), changed);
    // Own colors stay numbered without gaps: the third moved from -3 to -2 when the second was
    // deleted, which also freed the third slot for adding.
    EXPECT_EQ(Color32(Palette().SelectorLeadingTo(-2)->Color()), third);
}

TEST_F(GroupedPalette, DeletingTheLastOwnColorSelectsTheOneBeforeIt) {
    AddOwnColor("AddColor_-001", {1, 0});
    const Color32 second = AddOwnColor("AddColor_-002", {0, 1});
    AddOwnColor("AddColor_-003", {-1, 0});
    // Selecting the first color in between makes sure that deletion goes by position. Returning to
    // an earlier selection could otherwise give the same answer.
    game.Press("Color_-001");
    game.Press("Color_-003");
    game.Press("Color_-003");
    game.Press("DeleteColor");

    EXPECT_EQ(Palette().ActiveGroup(), -1);
    EXPECT_EQ(MaterialManager::Active(), -2);
    EXPECT_EQ(Color32(MaterialManager::ActiveColor()), second);
    EXPECT_FALSE(IsShown("Color_-003"));
    EXPECT_TRUE(IsShown("AddColor_-003"));
}

TEST_F(GroupedPalette, DialogOpensOnTheActiveColorAndStyleAndClosingStoresNothing) {
    // Makes color 3 the active one, which the dialog must then start from. Opening the empty group
    // of own colors does not change it.
    game.Press("Group_002");
    game.Press("Group_-001");
    game.Press("AddColor_-001");
    EXPECT_FALSE(IsShown("DeleteColor"));
    game.Press("Style_2");
    game.Tap(WheelPoint({0, 0}));
    game.Press("CloseColorDialog");
    EXPECT_FALSE(PaletteProvider::IsCustomColorPresent(-1));

    // The style and shade chosen before closing must not turn up again: applying at once gives
    // color 3 in the plain style.
    game.Press("AddColor_-001");
    game.Press("ApplyColor");
    EXPECT_EQ(PaletteProvider::GetColor(-1), PaletteProvider::GetColor(3));
    EXPECT_EQ(PaletteProvider::GetSerializableMaterial(-1), SOLID);

    game.Press("Color_-001");
    game.Press("DeleteColor");
    EXPECT_EQ(Palette().ActiveGroup(), 1) << "no own color is left";
    EXPECT_EQ(MaterialManager::Active(), 1);
}

TEST_F(GroupedPalette, EyedropperFindsPaletteAndOwnColorsAndBringsBackADeletedOne) {
    // Region 0 gets a color of the palette and region 1, further down, an own one, so that both
    // kinds can be picked up.
    game.PaintWith(3, 0);
    AddOwnColor("AddColor_-001", {1, 0});
    const Color32 second = AddOwnColor("AddColor_-002", {0, 1});
    game.Paint(1);

    Pick(0);
    EXPECT_EQ(MaterialManager::Active(), 3);
    // The tool serves for one pick and then switches itself off.
    EXPECT_FALSE(ColoringBook::ColoringToolManager::ColorPicker().Active());
    Pick(1);
    EXPECT_EQ(MaterialManager::Active(), -2);

    // This color is already active after the pick, so a single tap opens the dialog.
    game.Press("Color_-002");
    game.Press("DeleteColor");
    Pick(1);
    EXPECT_EQ(MaterialManager::Active(), -1);
    // An own color -1 existed before the pick too, so the ID alone proves little. The color shows
    // that it is the deleted one that came back.
    EXPECT_EQ(Color32(MaterialManager::ActiveColor()), second);
}

class ColorWheel : public GroupedPalette {
protected:
    // Runs after the base class has opened the picture. Color 1 is chosen first, so the dialog
    // opens on a known color.
    ColorWheel() {
        game.Press("Group_001");
        game.Press("Group_-001");
        game.Press("AddColor_-001");
    }

    static Vec2 ShadePoint(float saturation, float value) {
        // Converts from the triangle's local space, so the point stays right wherever the dialog
        // is laid out.
        return Wheel().SVTriangle->Owner().LocalToWorld().Point(Wheel().SVTriangle->PositionOf(saturation, value));
    }
};

TEST_F(ColorWheel, HueRisesCounterClockwiseFromTheBottomAndTheCursorsFollowTheTaps) {
    for (const auto& [direction, hue] : {std::pair(Vec2(1, 0), 0.25f), {{0, 1}, 0.5f}, {{-1, 0}, 0.75f}}) {
        game.Tap(WheelPoint(direction * 0.7f));
        EXPECT_NEAR(Wheel().Color().ToHsv().hue, hue, 0.01f);
        // Tapped at 0.7 of the radius, the cursor still sits at 0.9: it takes the angle from the
        // tap and keeps to its ring.
        EXPECT_LT(glm::distance(Wheel().CursorH->OwnBox().ScreenRect().Center(), WheelPoint(direction * 0.9f)), 2);
    }

    const Vec2 point = ShadePoint(0.3f, 0.8f);
    game.Tap(point);
    EXPECT_NEAR(Wheel().Color().ToHsv().saturation, 0.3f, 0.01f);
    EXPECT_NEAR(Wheel().Color().ToHsv().value, 0.8f, 0.01f);
    EXPECT_LT(glm::distance(Wheel().CursorSV->OwnBox().ScreenRect().Center(), point), 2);
}

TEST_F(ColorWheel, DragOutOfTheTriangleStopsAtItsCornersAndKeepsTheHue) {
    // Computed before dragging, because black and white carry no hue to read back.
    const Color pure = Color::FromHsv(Wheel().Color().ToHsv().hue, 1, 1);
    const float side = std::sqrt(3.0f) / 2;
    for (const auto& [corner, color] :
         {std::pair(Vec2(side, -0.5f), Color::Black()), {{-side, -0.5f}, Color::White()}, {{0, 1}, pure}}) {
        // The drag starts in the triangle and ends at 0.95 of the radius, over the hue ring. It
        // must go on choosing a shade and leave the hue alone.
        game.Drag(WheelPoint({0, 0}), WheelPoint(corner * 0.95f), 5);
        const Color error = Wheel().Color() - color;
        EXPECT_LT(glm::length(Vec3(error.r, error.g, error.b)), 0.02f) << color.ToString();
    }
}

TEST_F(ColorWheel, BlackCornerKeepsTheSaturation) {
    // Outside the valid range, so an event that never comes is noticed.
    float saturation = -1;
    Wheel().SVTriangle->SVChanged.Add(&game, [&](float s, float) { saturation = s; });
    // At value 0 every saturation gives the same black, so the position cannot tell it. The 0.4
    // passed along has to come back unchanged.
    Wheel().SVTriangle->ParseTouchEvent({.position = ShadePoint(0, 0)}, 0.4f);

    EXPECT_EQ(saturation, 0.4f);
    EXPECT_EQ(Color32(Wheel().Color()), Color32(0, 0, 0));
}

} // namespace
