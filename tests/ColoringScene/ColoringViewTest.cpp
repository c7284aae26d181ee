/*
 * Plays pictures of the different kinds from opening to leaving, and checks what is shown, stored
 * and reported on the way. TestScreen adds pages, enters them and paints regions; Materials then
 * gives the material of each region, with 0 for a blank one. Where a test is about storage it
 * restarts the game before entering again, so that the result comes from what was saved and not
 * from memory. Counts in the log and a replaced statistics interface show which events were sent.
 */
#include "TestScreen.h"

#include "Analytics/CustomEventReporter.h"
#include "Analytics/Statistic/IStatisticApi.h"
#include "App/Seams.h"
#include "ColoringScene/View/AutoResolver.h"
#include "Core/Game/GameFeature.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Pictures/Palette/PaletteMaterial.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Assets/GpuTexture.h"

#include <set>

namespace UI::ColoringScene {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

constexpr PageType ALL_KINDS[] = {PageType::Common, PageType::Numbers, PageType::Match, PageType::Pixel};

TEST(ColoringView, CompletionIsStoredRewardedAndReportedOnce) {
    for (const PageType kind : ALL_KINDS) {
        SCOPED_TRACE(int(kind));
        TestScreen game(ApplicationSupport::ApplicationSettings{.levelSystemEnabled = true});
        game.AddPage(1, {.type = kind});
        game.Enter(1);
        game.FinishPicture();
        EXPECT_TRUE(game.CanPress("Replay"));
        EXPECT_FALSE(game.Sees("Complete"));
        EXPECT_EQ(LevelSystem::ExperienceService::Experience(), 2);
        game.Press("Back");
        EXPECT_TRUE(game.InMenu());
        EXPECT_EQ(game.log.Count("EventLevelStart: "), 1);
        EXPECT_EQ(game.log.Count("EventLevelComplete: "), 1);

        // What is checked from here on must have been stored, since the game starts afresh.
        game.Restart();
        game.Enter(1);
        EXPECT_TRUE(game.Picture().completed);
        EXPECT_THAT(game.Materials(), Each(Ne(0)));
        EXPECT_EQ(game.Sees("Replay"), kind != PageType::Common) << "only a plain picture can be colored further";
        game.PressKey(Key::Escape);
        EXPECT_EQ(game.log.Count("EventLevelStart: "), 1);
        EXPECT_EQ(game.log.Count("EventLevelEnd: "), 0);
    }
}

TEST(ColoringView, PictureCompletedEarlyShowsItsLeftoverRegionsBlankLikeItsSavedCopy) {
    // Blank all alike: the selected color's regions are not highlighted. The shipped owl's numbers are a playthrough's.
    const auto blankRegionsLookAlike = [](TestScreen& game, const SamplePicture& picture, int firstBlank) {
        // Gives a square of 25 by 25 pixels. It must stay inside the region, or borders and
        // neighbours would be counted too.
        constexpr int REACH = 12;
        const Bitmap screen = game.Screenshot();
        std::set<std::uint32_t> colors;
        for (int region = firstBlank; region < picture.RegionCount(); ++region) {
            const Vec2 middle = TestScreen::Camera().Camera().WorldToScreen(picture.CenterOf(region));
            for (int dy = -REACH; dy <= REACH; ++dy)
                for (int dx = -REACH; dx <= REACH; ++dx) {
                    const Color32 pixel = screen.At(int(middle.x) + dx, int(middle.y) + dy);
                    // Packs the channels into one number that a set can order: (255, 128, 0)
                    // becomes 0xFF8000. Alpha is left out.
                    colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
                }
        }
        return colors.size() == 1;
    };
    for (const PageType kind : {PageType::Numbers, PageType::Pixel}) {
        SCOPED_TRACE(int(kind));
        const SamplePicture picture{.type = kind, .columns = 5, .rows = 2};
        TestScreen game(picture);
        // Seven of the ten regions are painted, which leaves 7, 8 and 9 blank.
        for (int region = 0; region < 7; ++region)
            game.PaintWith(SamplePicture::TargetOf(region), region);
        // Selects the color that the first blank region asks for, so that there is a highlight to
        // lose.
        game.ChooseColor(SamplePicture::TargetOf(7));
        game.Step(30);
        // Proves that the check can tell the difference. Without it, the later expectations could
        // pass on squares that never held a number.
        ASSERT_FALSE(blankRegionsLookAlike(game, picture, 7)) << "the test sees no numbers or highlight";

        game.Press("Complete");
        game.StepSeconds(3); // Until the confetti is gone.
        EXPECT_TRUE(blankRegionsLookAlike(game, picture, 7));
        game.Press("Back");
        game.Enter(1);
        game.StepSeconds(1);
        EXPECT_TRUE(blankRegionsLookAlike(game, picture, 7)) << "reopened";
    }
}

TEST(ColoringView, EachKindHasOnlyTheToolsThatWorkOnIt) {
    // Names stand in the same order as in the list of candidates below, because the vectors are
    // compared element by element.
    const std::pair<PageType, std::vector<std::string>> expected[] = {{PageType::Common, {"Undo", "Eyedropper"}},
                                                                      {PageType::Numbers, {}},
                                                                      {PageType::Match, {"Undo"}},
                                                                      {PageType::Pixel, {"Fill"}}};
    for (const auto& [kind, tools] : expected) {
        TestScreen game(SamplePicture{.type = kind});
        std::vector<std::string> shown{"Undo", "Eyedropper", "Fill", "Hint", "HintVideo", "Pouring", "ZoomOut"};
        // Drops the names that are not on screen and keeps the order of the rest.
        std::erase_if(shown, std::not_fn(IsShown));
        EXPECT_EQ(shown, tools) << int(kind);
    }
}

TEST(ColoringView, LeavingInAnyFrameOfOpeningLosesNothing) {
    for (const PageType kind : ALL_KINDS) {
        SCOPED_TRACE(int(kind));
        TestScreen game(ApplicationSupport::ApplicationSettings{});
        game.AddPage(1, {.type = kind});
        const auto leaveEarly = [&] {
            // Covers leaving before any frame has passed, in each of the first four frames, and
            // after a longer wait.
            for (const int frames : {0, 1, 2, 3, 4, 30}) {
                game.Open(1);
                game.Step(frames);
                game.PressKey(Key::Escape);
                // A failure here leaves only the lambda, not the test around it.
                ASSERT_TRUE(game.InMenu());
            }
        };
        leaveEarly(); // A matched picture is still in its intro.
        game.Enter(1);
        game.PaintWith(1, 0);
        game.Press("Back");
        // Now there is progress to lose: leaving before the picture has finished opening must not
        // store an empty one over it.
        leaveEarly();

        game.Restart();
        game.Enter(1);
        EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0, 0));
    }
}

TEST(ColoringView, PictureThatFailsToLoadOffersAWayOutAndCannotWipeTheOneBefore) {
    TestScreen game(SamplePicture{});
    game.PaintWith(1, 0);
    game.Press("Back");
    App::ConnectSeams();
    game.AddPage(2);
    // Replaces the page's content with bytes that cannot be loaded as a picture.
    game.WriteFile("streaming/Bundles/content.page2", "damaged");
    game.Open(2);
    ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("CloseNoConnection"); }, 5));
    game.log.TakeExceptions();

    // Raises the click directly, without a tap on the screen. With no picture of its own loaded,
    // restarting must not clear the page that was colored before.
    Scene::Find("Restart")->Require<Button>().Clicked.Raise();
    game.PressKey(Key::Escape);
    game.Enter(1);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0, 0));
}

TEST(ColoringView, WithNoPageSelectedItColorsTheFirst) {
    TestScreen game(ApplicationSupport::ApplicationSettings{});
    const auto page = game.AddPage(7);
    // Goes straight to the game scene, without choosing a page in the menu first.
    game.LoadScene(SceneService::GAME_SCENE_INDEX);
    game.WaitForPicture();
    game.FinishPicture();
    EXPECT_TRUE(page->completed);
}

TEST(ColoringView, PaletteTexturesArriveAndAnUnknownOneIsSkipped) {
    TestScreen game(ApplicationSupport::ApplicationSettings{});
    const auto data = SamplePicture{.type = PageType::Numbers}.Build();
    const auto palette = dynamic_cast<ColoringBook::Serialization::IImageAssetWithPalette&>(*data).Palette();
    // Casting to a reference throws if the material is of another type, so a wrong palette fails
    // the test instead of yielding null.
    const auto entry = [](const auto& from, int id) -> auto& {
        return dynamic_cast<ColoringBook::Palette::PaletteMaterial&>(*from->GetMaterial(id));
    };
    // No page added here is given this ID, so the lookup has to fail, be logged and leave the
    // picture usable.
    entry(palette, 1).SetTextureID(999);
    entry(palette, 2).SetTextureID(int(game.AddPage(2)->textureID));
    // Added only after both IDs were changed, so that the page is made from the edited palette.
    game.AddPage(1, PageType::Numbers, *data);

    game.Enter(1);
    EXPECT_EQ(game.log.Count("unknown texture 999"), 1);
    const auto& loaded = game.View().ImagePalette;
    // Textures may arrive after the picture has opened, hence the wait. The entry with the unknown
    // ID serves as the one that gets no texture of its own.
    EXPECT_TRUE(game.StepUntil([&] { return entry(loaded, 2).MainTexture() != entry(loaded, 1).MainTexture(); }, 5));
}

TEST(ColoringView, OnlyTheBackButtonLeadsFromAFinishedEpisodeToTheStories) {
    for (const bool byButton : {true, false}) {
        TestScreen game(
            ApplicationSupport::ApplicationSettings{.storiesContentUrl = "https://packaged.invalid/s.json"});
        game.AddStory(1, {11, 12});
        game.Enter(11);
        EXPECT_FALSE(game.Sees("Restart"));
        game.FinishPicture();
        // The time of completion is stored as the present moment, with two seconds of leeway for a
        // slow run.
        EXPECT_LT(DateTime::Now() - Game::GameFeature::UserProperties().StoriesPageCompletedDateTime(),
                  TimeSpan::FromSeconds(2));
        byButton ? game.Press("Back") : game.PressKey(Key::Escape);
        EXPECT_EQ(GameManager::Instance().LastUsedBookAlias, byButton ? "Stories" : "");
    }
}

TEST(ColoringView, BackButtonReportsTheVisitWithoutItsPausesAndTheKeyReportsNone) {
    // Records the seconds of each level end. The other events must be overridden as well, but are
    // ignored.
    struct VisitLengths : Statistic::IStatisticApi {
        void Init(Text) override {}
        void EventStart(Text) override {}
        void EventNativeAds(Text, int, Text, Text, Text) override {}
        void EventAds(Text, Text, Text, Text, Text) override {}
        void EventLevelEnd(Text, std::int64_t seconds, int) override { reported.push_back(seconds); }
        std::vector<std::int64_t> reported;
    };
    TestScreen game(SamplePicture{});
    const auto visits = std::make_shared<VisitLengths>();
    Analytics::CustomEventReporter::SetStatisticApi(visits);

    game.StepSeconds(3);
    game.Pause();
    // These 100 seconds fall within the pause. If they were counted, the first visit would be
    // reported as 103 seconds and not as 3.
    game.GameClock().Advance(TimeSpan::FromSeconds(100));
    game.Resume();
    // Drops whatever was reported up to now, so that just the two departures below are compared.
    visits->reported.clear();
    game.Press("Back");
    game.Enter(1);
    game.StepSeconds(3);
    game.PressKey(Key::Escape);
    // The second visit lasted three seconds as well, but leaving by the key reports 0.
    EXPECT_THAT(visits->reported, ElementsAre(3, 0));
}

TEST(AutoResolver, ColorsTheBlankRegionsInTurnAndThenSwitchesItselfOff) {
    TestScreen game(SamplePicture{});
    // Region 1 gets a color before the resolver runs, to show that it passes over regions that are
    // already painted.
    game.PaintWith(1, 1);
    std::vector<bool> toggles;
    GameManager::Events().AutoResolveToggled.Add(&game, [&](bool isOn) { toggles.push_back(isOn); });
    game.View().ToggleAutoResolver(true);
    game.StepSeconds(1);
    EXPECT_THAT(game.Materials(), ElementsAre(0, 1, 0, 0)) << "the switch alone starts nothing";

    auto& resolver = game.Find<AutoResolver>();
    resolver.StartRoutine(resolver.DoAutoResolve());
    game.StepSeconds(0.4f);
    // The blank regions 0 and 2 have taken colors 2 and 3. Region 3 follows in the next 0.4
    // seconds with color 4.
    EXPECT_THAT(game.Materials(), ElementsAre(2, 1, 3, 0));
    game.StepSeconds(0.4f);
    EXPECT_THAT(game.Materials(), ElementsAre(2, 1, 3, 4));
    // Turning it on through the view raised no event; the one heard is the resolver switching
    // itself off.
    EXPECT_THAT(toggles, ElementsAre(false));
}

} // namespace
} // namespace UI::ColoringScene
