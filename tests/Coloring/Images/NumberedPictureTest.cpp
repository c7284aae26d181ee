/*
 * Covers pictures whose regions carry the number of their color. One group of tests runs for both
 * the numbered and the pixel kind: it paints rows of regions and checks what is accepted, what the
 * palette is told, what is highlighted and when hints are earned. The remaining tests look at the
 * labels themselves, first how they fade with the camera and then how they are placed when no game
 * is running.
 */
#include "Coloring/Images/ImageNumbered.h"
#include "Coloring/Regions/RegionLabel.h"
#include "Coloring/Regions/RegionWithNumber.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Scene/Scene.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using namespace ColoringBook;
using Content::PageType;

class ByNumbers : public TestWithParam<PageType> {
protected:
    [[nodiscard]] AbstractNumberedImage& Picture() const {
        return dynamic_cast<AbstractNumberedImage&>(game.Picture());
    }
    [[nodiscard]] NumberedRegion& Region(int id) const { return dynamic_cast<NumberedRegion&>(game.Region(id)); }

    // Looks at the material each renderer really uses, so a highlight left behind on a region is
    // found too. The ids come in ascending order.
    [[nodiscard]] std::vector<int> Highlighted() const {
        std::vector<int> ids;
        for (int id = 0; id < Picture().RegionsCount(); ++id)
            if (Region(id).Owner().Require<MeshRenderer>().Material() == Picture().RegionHighlightMaterial)
                ids.push_back(id);
        return ids;
    }

    TestEasel game;
};

INSTANTIATE_TEST_SUITE_P(Picture, ByNumbers, Values(PageType::Numbers, PageType::Pixel),
                         [](const auto& info) { return info.index == 0 ? "Numbered" : "Pixel"; });

TEST_P(ByNumbers, RegionTakesOnlyItsNumberAndKeepsIt) {
    game.OpenRow(GetParam(), {1, 2, 0});
    game.Paint(0, 2);
    game.Paint(2, 1);
    // Setting the material directly has to respect the number as well, not just a tap.
    Region(0).SetMaterial(3);
    EXPECT_THAT(game.Materials(), Each(0));
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    EXPECT_TRUE(Region(0).LabelTransform().ActiveSelf());
    EXPECT_FALSE(Region(2).LabelTransform().ActiveSelf());

    game.Paint(0, 1);
    game.Paint(0, 1);
    Region(0).Recolor();
    // Neither erasing nor undoing may take a correct color away again.
    Picture().Do(0, 0, Color::White());
    Picture().Undo();
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0));
    EXPECT_FALSE(Region(0).LabelTransform().ActiveSelf());
    // Two regions have a number and one of them is done, hence 0.5 and not a third.
    EXPECT_EQ(Picture().Progress(), 0.5f) << "a region without a number does not count";
}

TEST_P(ByNumbers, PaletteHearsOfEachColorsProgress) {
    const int page = game.OpenRow(GetParam(), {2, 1, 2, 0, 3, 3});
    game.View().marks.clear();
    game.Paint(0, 2);
    game.Paint(1, 1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("AreaColored", "OneOfColorsCompleted"));
    // From here on there are no sounds, but the palette still gets its marks. Color 3 covers
    // regions 4 and 5, so it is reported at 0.5 and then at 1.
    Picture().SetStarted(false);
    game.Paint(4, 3);
    game.Paint(5, 3);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    EXPECT_EQ(game.View().marks,
              (std::vector<ColorMark>{{2, true, 0.5f}, {1, true, 1}, {3, true, 0.5f}, {3, false, 1}}));

    game.Leave();
    game.Open(page);
    // Opening sends one mark for each color, in the order in which the row first uses them: 2, 1,
    // 0, 3. Regions without a number are reported as color 0, already complete.
    EXPECT_EQ(game.View().marks,
              (std::vector<ColorMark>{{2, false, 0.5f}, {1, false, 1}, {0, false, 1}, {3, false, 1}}));
}

TEST_P(ByNumbers, HighlightAndIndexFollowTheSelectedColor) {
    game.OpenRow(GetParam(), {1, 2, 1, 1});
    game.Paint(0, 1);
    EXPECT_THAT(Highlighted(), ElementsAre(2, 3));
    EXPECT_EQ(Picture().GetNextUncoloredRegion(), &Region(2));
    // All three regions of color 1 are listed, including the one already painted, while the
    // highlight leaves that one out.
    EXPECT_THAT(Picture().GetRegionsByColor(), SizeIs(3));

    game.Select(2);
    EXPECT_THAT(Highlighted(), ElementsAre(1));
    EXPECT_EQ(Region(2).GetMaterialColor(), Color::White());
    // Pixel cells also change the text color: light on a highlighted cell, black on the others.
    if (GetParam() == PageType::Pixel) {
        EXPECT_EQ(Region(1).LabelTransform().Require<TextMesh>().Color().r, 255);
        EXPECT_EQ(Region(2).LabelTransform().Require<TextMesh>().Color().r, 0);
    }

    game.Paint(1, 2);
    // Color 2 has no region left. Those still open for color 1 are not offered, because the search
    // follows the selected color.
    EXPECT_EQ(Picture().GetNextUncoloredRegion(), nullptr);
    game.Select(3);
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_THAT(Picture().GetRegionsByColor(), IsEmpty());
}

TEST_P(ByNumbers, HintsAreEarnedAtEachPeriodAndSaved) {
    struct Case {
        int regions;
        std::vector<int> grantedAt; ///< The regions that were done before the step that earned one.
    };
    // Up to 151 regions a hint comes every 75, and with 301 every 150. A picture of 50 is too
    // small to earn one.
    for (const auto& [regions, grantedAt] :
         {Case{50, {}}, Case{100, {75}}, Case{151, {75, 150}}, Case{301, {150, 300}}}) {
        SCOPED_TRACE(regions);
        game.OpenRow(GetParam(), std::vector(regions, 1));
        std::vector<int> grants;
        std::vector<float> progress;
        // The handlers write to vectors of this round by reference, so they must not be called
        // once the round is over.
        Game::GameManager::Events().HintGranted.Add(&Picture(),
                                                    [&] { grants.push_back(Picture().CompletedRegions()); });
        Game::GameManager::Events().HintProgressChanged.Add(&Picture(), [&](float p) { progress.push_back(p); });

        for (int id = 0; id < regions; ++id)
            Picture().Do(id, 1, TestEasel::COLORS[1]);
        EXPECT_EQ(grants, grantedAt);
        EXPECT_EQ(Saves::ImageStateManager::State().HintsAvailable(), 1 + std::ssize(grantedAt));
        // Progress is reported up to the step that earns the last hint and then stops: with 100
        // regions that is 76 reports, as the 24 that follow cannot earn another. A picture that
        // earns no hint reports nothing.
        ASSERT_EQ(progress.size(), grantedAt.empty() ? 0 : grantedAt.back() + 1);
        if (regions == 100) {
            // 30 of the 75 regions were done before this step, and 30 / 75 is 0.4.
            EXPECT_FLOAT_EQ(progress[30], 0.4f);
        }
        game.Leave();
    }
}

TEST(NumberLabel, FadesWithItsSizeOnScreenUnlessTheCameraIsClose) {
    TestEasel game;
    game.OpenRow(PageType::Numbers, {1});
    RegionLabel& label = dynamic_cast<NumberedRegion&>(game.Region(0)).Label();
    // Lies outside the alpha range, so a disabled renderer can be told from a label that is merely
    // transparent.
    constexpr int HIDDEN = -1;
    const auto alphaAt = [&](float characterSize, float cameraSize) -> int {
        label.SetLabelScale(characterSize);
        game.View().camera->SetSize(cameraSize);
        game.View().camera->TriggerChange();
        label.SetLabelColor(Color::White());
        return label.Owner().Require<MeshRenderer>().Enabled() ? label.Owner().Require<TextMesh>().Color().a : HIDDEN;
    };

    // Dividing 12.8 by the camera size gives 0.8, 0.45, 0.32 and 0.256 for these four checks. The
    // label goes from opaque through half transparent to an alpha of 0, and below that its
    // renderer is switched off.
    EXPECT_EQ(alphaAt(0.05f, 16), 255);
    EXPECT_NEAR(alphaAt(0.05f, 12.8f / 0.45f), 127, 1);
    EXPECT_EQ(alphaAt(0.05f, 40), 0);
    EXPECT_EQ(alphaAt(0.05f, 50), HIDDEN);
    // A label this small would be hidden by its size, but a camera at 0.75 keeps it half visible.
    // At 1 that no longer holds.
    EXPECT_EQ(alphaAt(0.0001f, 0.75f), 127);
    EXPECT_EQ(alphaAt(0.0001f, 1), HIDDEN);
    // The switch is static and not tied to this label, so it comes after the checks that need
    // hiding.
    RegionLabel::SetDoNotHide(true);
    EXPECT_EQ(alphaAt(0.0001f, 50), 255);
}

TEST(NumberLabel, OutsideTheGameShowsAnyMaterialAndPlacesItself) {
    TestEasel game;
    auto& picture = Scene::Root().AddChild("Picture").Add<ImageNumbered>();
    picture.LoadAssetSync(TestEasel::Row(PageType::Numbers, {1, 2}));
    auto& region = dynamic_cast<RegionWithNumber&>(*picture.GetRegion(1));
    const TextMesh& text = region.LabelTransform().Require<TextMesh>();
    EXPECT_EQ(text.Text(), "");

    // The region's own number is 2. Without a running game any material is taken, and the label
    // shows that one.
    region.SetMaterial(12);
    EXPECT_EQ(text.Text(), "12");
    region.UpdateLabelPositionAndAutoScale({5, 4.25f});
    EXPECT_FLOAT_EQ(region.LabelScale(), 0.0275f);
    // At the same distance of 0.25 the three digits of 100 get a scale of 0.0225 and the single
    // digit of 2 gets 0.035, so that longer numbers still fit.
    region.SetMaterial(100);
    EXPECT_FLOAT_EQ(region.GetLabelScaleFromDistance(0.25f), 0.0225f);
    region.SetMaterial(2);
    EXPECT_FLOAT_EQ(region.GetLabelScaleFromDistance(0.25f), 0.035f);
    // Finds the place by itself: the middle of region 1 is at (5, 0, 0), and there is room for a
    // scale of 0.05.
    region.AutoSetLable();
    EXPECT_LT(glm::distance(region.LabelTransform().Position(), Vec3(5, 0, 0)), 0.05f);
    EXPECT_EQ(region.LabelScale(), 0.05f);
    EXPECT_TRUE(region.LabelTransform().ActiveSelf());
}

} // namespace
