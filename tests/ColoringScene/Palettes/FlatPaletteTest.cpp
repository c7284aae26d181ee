/*
 * Checks the row of numbered color buttons on a small picture with two regions for each of three
 * colors. Tests either swap in a palette made by Grays or paint regions, step the game, and then
 * compare the builder's selectors with the material that MaterialManager holds as active. Both are
 * reached through static access, so they belong to whichever game is running, and the fixture's
 * game must be open first.
 */
#include "Coloring/Palette/MaterialManager.h"
#include "ColoringScene/Palettes/PaletteBuilder.h"
#include "ColoringScene/Selectors/ColorSelectorWithNumber.h"
#include "ColoringScene/TestScreen.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Palette/ImagePalette.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace UI::ColoringScene;
using ::testing::ElementsAre;

class FlatPalette : public ::testing::Test {
protected:
    // Some tests count messages in the log, which have to be switched on for that.
    FlatPalette() { ::Utility::Logs::DebugLog::SetEnable(true); }

    static PaletteBuilder& Palette() { return *PaletteBuilder::Active(); }
    // A missing or differently typed selector ends the test here, since a reference cast throws
    // when the type does not match.
    static auto& Swatch(int id) { return dynamic_cast<ColorSelectorWithNumber&>(*Palette().SelectorLeadingTo(id)); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& selector : Palette().AllSelectors())
            names.push_back(selector->Owner().Name());
        return names;
    }

    // Makes materials with IDs from 0 to count - 1. ID 0 is the eraser and gets no button, so
    // Grays(4) leads to three buttons.
    static auto Grays(int count) {
        using namespace ColoringBook::Palette;
        auto palette = std::make_shared<ImagePalette>();
        for (int id = 0; id < count; ++id)
            palette->PaletteMaterials().push_back(
                std::make_shared<PaletteMaterial>(id, "Unlit/SolidColor", "", Color32(90, 90, 90), 0));
        return palette;
    }

    /// Its regions ask for 1, 2, 3, 1, 2, 3.
    TestScreen game{SamplePicture{.type = PageType::Numbers, .columns = 3, .rows = 2}};
};

TEST_F(FlatPalette, AnnouncesItsFirstColorAndEachTapBeforeTheMaterialChanges) {
    std::vector<std::tuple<int, int, int>> heard;
    // Notes the active material at the moment of the call, which shows whether the event comes
    // before or after the change.
    Palette().ColorSelected.Add(&game,
                                [&](int from, int to) { heard.emplace_back(from, to, MaterialManager::Active()); });

    Palette().UpdatePalette(Grays(4));
    EXPECT_THAT(Names(), ElementsAre("Color_001", "Color_002", "Color_003"));
    // The first color is announced in a later frame, so a listener added right after the update
    // still hears it.
    EXPECT_TRUE(heard.empty());
    game.Step(2);
    game.Press("Color_003");

    // The last number of the second entry is still 1: the tap on color 3 is announced while color
    // 1 is active.
    EXPECT_THAT(heard, ElementsAre(std::tuple(1, 1, 1), std::tuple(1, 3, 1)));
    EXPECT_EQ(MaterialManager::Active(), 3);
    EXPECT_EQ(FindItem("Color_003")->text, "3");
    EXPECT_TRUE(Swatch(3).Outline->Enabled());
    EXPECT_FALSE(Swatch(1).Outline->Enabled());
}

TEST_F(FlatPalette, WithOnlyTheEraserItHasNoButtons) {
    Palette().UpdatePalette(Grays(1));
    game.Step(2);

    EXPECT_EQ(Palette().PaletteContainer->ChildCount(), 0);
    EXPECT_EQ(MaterialManager::Active(), 0);
    EXPECT_EQ(game.log.Count("Trying to build empty palette... Skipping"), 1);
}

TEST_F(FlatPalette, ScrollsToTheActiveColor) {
    Palette().UpdatePalette(Grays(30));
    game.Step(2);
    // The row is too long for the screen, so its last button starts out of view.
    EXPECT_FALSE(IsShown("Color_029"));

    Palette().ChangeActiveColor(29);
    game.Step();
    EXPECT_TRUE(game.CanPress("Color_029"));
}

TEST_F(FlatPalette, AsShippedAFinishedColorStays) {
    game.Paint(0);
    // Regions 0 and 3 are the two that ask for color 1, so that color is now finished.
    game.Paint(3);
    game.StepSeconds(1);

    EXPECT_EQ(Palette().GetActiveColor(), 1);
    EXPECT_EQ(Swatch(1).ProgressOutline->FillAmount(), 0);
    EXPECT_TRUE(game.CanPress("Color_001"));
}

TEST_F(FlatPalette, FollowingProgressAFinishedColorLeavesAndTheNearestTakesOver) {
    // Off unless set, as the test above relies on.
    Palette().FollowsProgress = true;
    game.PaintWith(2, 1);
    game.StepSeconds(1);
    // One of the two regions that ask for color 2 is painted.
    EXPECT_EQ(Swatch(2).ProgressOutline->FillAmount(), 0.5f);
    EXPECT_EQ(Palette().GetActiveColor(), 2);

    game.Paint(4);
    game.StepSeconds(1);
    // Colors 1 and 3 are equally near to the finished 2.
    EXPECT_EQ(MaterialManager::Active(), 1) << "of two neighbours, the earlier";
    EXPECT_TRUE(Swatch(2).Checkmark->Enabled());
    EXPECT_FALSE(IsShown("Color_002"));

    // The first two regions finish color 1 and the last two color 3. After that no button is left
    // to move to, which is logged once.
    for (const int region : {0, 3, 2, 5})
        game.Paint(region);
    EXPECT_TRUE(game.Picture().completed);
    EXPECT_EQ(game.log.Count("Next selector not found!"), 1);
}

TEST_F(FlatPalette, NumberAndCheckmarkStandOutFromTheColor) {
    const Color plum(0.31f, 0.086f, 0.29f), black = Color::Black(), white = Color::White();
    // Lists the red channel and the expected colors. The number turns from black to white
    // somewhere between 0.8 and 0.5, the checkmark from plum to white between 1 and 0.8.
    for (const auto& [value, number, checkmark] :
         {std::tuple(1.f, black, plum), {0.8f, black, white}, {0.5f, white, white}}) {
        Swatch(1).SetColor({value, 0, 0});
        EXPECT_EQ(Swatch(1).Number->GetColor(), number) << value;
        EXPECT_EQ(Swatch(1).Checkmark->GetColor(), checkmark) << value;
    }
}

TEST_F(FlatPalette, FifthStrikeInARowStartsTheResolverAndTheSixthStopsIt) {
    std::vector<bool> toggles;
    GameManager::Events().AutoResolveToggled.Add(&game, [&](bool on) { toggles.push_back(on); });
    const auto strike = [](int times) {
        while (times-- > 0)
            Swatch(1).Struck();
    };

    strike(4);
    // Changing the color breaks the row, so the eight strikes up to the check never count as five.
    Palette().ChangeActiveColor(2);
    strike(4);
    EXPECT_TRUE(toggles.empty());
    // With the four before them these are the fifth and the sixth, which switch the resolver on
    // and off again.
    strike(2);
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

} // namespace
