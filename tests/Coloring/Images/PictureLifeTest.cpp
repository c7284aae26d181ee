// What holds for every kind of picture, from its bundle to its save.

#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Images/ImageLoader.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using ColoringBook::Saves::ImageStateManager;
using Content::PageType;

// Runs each test once for every kind of picture. The row wants colors 1, 2 and 3, so painting
// region n with color n + 1 is right in every kind that checks colors, and the same steps can
// serve all four.
class EveryKind : public TestWithParam<PageType> {
protected:
    [[nodiscard]] auto Page() const { return Content::Library::Pages().Get(page); }
    // Reads the preview back from disk, so it throws if none was saved or if the file cannot be
    // decoded.
    [[nodiscard]] Bitmap Preview() const {
        return DecodeImage(Files::ReadBytes(ImageStateManager::GetPreviewPath(*Page()))).value();
    }

    TestEasel game;
    const int page = game.Add(GetParam(), TestEasel::Row(GetParam(), {1, 2, 3}));
};

// The names are picked by position and have to stay in the order of the values below.
std::string KindName(const TestParamInfo<PageType>& info) {
    return std::array{"Plain", "Numbered", "Matched", "Pixel"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Picture, EveryKind,
                         Values(PageType::Common, PageType::Numbers, PageType::Match, PageType::Pixel), KindName);

// Compares the sum of the three channel differences: 4, 4 and 3 add up to 11 and pass, 4, 4 and 4
// do not.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 12;
}

TEST_P(EveryKind, IsColoredToCompletionSavedAndRestored) {
    game.Open(page);
    EXPECT_TRUE(Page()->unlocked);
    // Listeners may rely on the preview, so it has to be on disk before the event is raised.
    game.Picture().ImageCompleted.Add(Unowned([&] { EXPECT_TRUE(ImageStateManager::HasPreview(*Page())); }));

    // The order differs from that of the ids, so the recorded changes prove that they follow the
    // painting.
    for (int region : {2, 0, 1}) {
        EXPECT_EQ(game.View().completions, 0);
        game.Paint(region, region + 1);
        game.StepSeconds(0.2f);
    }
    // A plain picture has no right colors that could finish it, so its completion is announced by
    // hand.
    if (GetParam() == PageType::Common)
        game.Picture().OnImageCompleted();
    EXPECT_EQ(game.View().completions, 1);
    EXPECT_EQ(game.Picture().Progress(), 1);
    EXPECT_THAT(game.View().changes, ElementsAre(Pair(2, 3), Pair(0, 1), Pair(1, 2)));

    // Splashes and glows are still in the air, and must not be in the preview.
    const Bitmap preview = Preview();
    ASSERT_EQ(Vec2i(preview.width, preview.height), Vec2i(1024, 1024));
    // The regions are 320 pixels apart, with their middles at x = 200, 520 and 840. A strip of
    // about 100 pixels is sampled across each.
    for (int region = 0; region < 3; ++region)
        for (int x = 150; x < 250; x += 5)
            ASSERT_THAT(preview.At(x + 320 * region, 512), LooksLike(TestEasel::COLORS[region + 1])) << region;

    // It was saved at completion, and is not saved again.
    Files::Delete(ImageStateManager::GetPreviewPath(*Page()));
    game.Restart();
    EXPECT_FALSE(ImageStateManager::HasPreview(*Page()));

    game.Open(page);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Color32(game.Region(2).GetMaterialColor()), TestEasel::COLORS[3]);
    EXPECT_EQ(game.Picture().Progress(), 1);
}

TEST_P(EveryKind, KeepsProgressWhenTheProgramIsClosedOrTheSceneIsLeft) {
    game.Open(page);
    game.Paint(1, 2);
    // Restarts with the picture still open, as when the program is closed. The second round leaves
    // the scene first, and both ways have to save.
    game.Restart();

    game.Open(page);
    EXPECT_THAT(game.Materials(), ElementsAre(0, 2, 0));
    EXPECT_FLOAT_EQ(game.Picture().Progress(), 1.0f / 3);
    game.Paint(2, 3);
    game.Leave();
    game.Restart();

    game.Open(page);
    EXPECT_THAT(game.Materials(), ElementsAre(0, 2, 3));
}

TEST_P(EveryKind, KeepsProgressWhenThePreviewCannotBeCaptured) {
    game.Open(page);
    game.Paint(0, 1);
    // Without its generator the preview fails with an exception. That may be logged once but must
    // not keep the progress from being written.
    DestroyImmediately(Handle<Node>(PreviewGenerator::Active()->Owner()));
    game.Restart();
    EXPECT_THAT(game.log.TakeExceptions(), SizeIs(1));

    game.Open(page);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0));
}

TEST_P(EveryKind, KeepsProgressWhenAListenerFailsBeforeTheSave) {
    game.Open(page);
    game.Paint(0, 1);
    // Listeners run ahead of the save, so an exception from one of them must not reach it.
    game.Picture().BeforeSave.Add(Unowned([] { throw std::runtime_error("listener"); }));
    game.Restart();
    EXPECT_THAT(game.log.TakeExceptions(), SizeIs(1));

    game.Open(page);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0));
}

TEST_P(EveryKind, PreviewShowsNeitherNumbersNorHighlight) {
    game.Open(page);
    // Color 2 belongs to the middle region, which would now show a highlight in the numbered
    // kinds.
    game.Select(2);
    game.Leave();

    const Bitmap preview = Preview();
    const Color32 blank = GetParam() == PageType::Pixel ? TestEasel::UNCOLORED_CELL : TestEasel::COLORS[0];
    // These columns cross the middle region around x = 520, where its number would be. Every pixel
    // is checked, since a digit is thin.
    for (int x = 420; x < 600; ++x)
        ASSERT_THAT(preview.At(x, 512), LooksLike(blank)) << x;
}

TEST_P(EveryKind, TapsFindTheirRegionAfterZoomingAndPanning) {
    game.Open(page);
    game.Select(1);
    auto& camera = *game.View().camera;
    const float fitted = camera.Size();

    game.Wheel(game.PointOf(0), 0.5f);
    const float wheeled = camera.Size();
    EXPECT_LT(wheeled, fitted);

    // Two fingers move apart from 40 to 48 pixels over five frames, which has to zoom in further.
    for (int step = 0; step <= 4; ++step) {
        const TouchPhase phase = step == 0 ? TouchPhase::Began : step == 4 ? TouchPhase::Ended : TouchPhase::Moved;
        game.Send(InputEvents::FingerChanged{1, phase, {250 - step, 480}});
        game.Send(InputEvents::FingerChanged{2, phase, {290 + step, 480}});
        game.Step();
    }
    EXPECT_LT(camera.Size(), wheeled);

    const Vec2 before = game.PointOf(0);
    // The drag begins on the picture with a color selected. It moves the view, and region 0 with
    // it, but paints nothing.
    game.Drag({200, 480}, {260, 480}, 5);
    EXPECT_GT(game.PointOf(0).x, before.x + 10);
    EXPECT_THAT(game.Materials(), Each(0)) << "only a tap colors";

    game.TapRegion(0);
    EXPECT_THAT(game.Materials(), ElementsAre(1, 0, 0));
}

// The first save is cut off in the middle. The second can be parsed, but it has too few regions,
// and its history names a region 77 that does not exist and a color that cannot be read.
TEST_P(EveryKind, DamagedSaveOpensAsAUsablePicture) {
    const std::string saves[] = {
        R"({"regions":[1,)", R"({"regions":[0],"historyRegions":[77],"historyMaterials":[1],"historyColors":["?"]})"};
    for (const std::string& text : saves) {
        SCOPED_TRACE(text);
        const std::filesystem::path file = ImageStateManager::GetSaveGamePath(*Page());
        // The file is written from within the restart. In the second round a picture is still
        // open, and the save made on closing would replace a file written earlier.
        game.Restart([&] {
            Files::CreateFolderFor(file);
            Files::Write(file, text);
        });
        game.Open(page);
        // Opening may or may not log something about the damage; the test insists on neither.
        game.log.TakeExceptions();
        game.Paint(2, 3);
        game.Restart();
        game.Open(page);
        EXPECT_THAT(game.Materials(), ElementsAre(0, 0, 3));
    }
}

TEST_P(EveryKind, UnusableBundleFailsTheLoadAndSavesNothing) {
    // Always a kind other than the one tested, so the page promises one kind and its bundle holds
    // another.
    const PageType other = GetParam() == PageType::Pixel ? PageType::Numbers : PageType::Pixel;
    const int wrongKind = game.Add(GetParam(), TestEasel::Row(other, {1}));
    game.WriteFile("streaming/Bundles/" + Page()->resource.BundleName, "not a bundle");

    for (int broken : {page, wrongKind}) {
        game.BeginOpening(broken);
        EXPECT_EQ(game.View().dataLoaded, false);
        // Each of these steps could lead to a save in a picture that had loaded. Here none may
        // leave a file behind, or the empty state would later pass for progress.
        game.Tap({270, 480});
        game.Pause();
        game.Resume();
        game.Leave();
        EXPECT_FALSE(ImageStateManager::SavedStateExists(*Content::Library::Pages().Get(broken)));
    }
    game.log.TakeExceptions();
}

TEST_P(EveryKind, ReplayRepaintsWithoutTouchingCountsOrTheSave) {
    game.Open(page);
    game.Paint(0, 1);
    // Clears what is shown but keeps the counts and the saved state. The wait that follows gives a
    // glow still running the chance to color the region again, which it must not do.
    game.Picture().Reset(false);
    game.StepSeconds(1.5f);
    EXPECT_EQ(game.Region(0).GetMaterialColor(), Color::White());

    game.Picture().DoSimple(0, 1, TestEasel::COLORS[1]);
    // There is no region 99, and the call has to be ignored.
    game.Picture().DoSimple(99, 1, TestEasel::COLORS[1]);
    EXPECT_EQ(game.Region(0).GetMaterialColor(), Color(TestEasel::COLORS[1]));
    EXPECT_EQ(game.Picture().CompletedRegions(), 1);
    EXPECT_THAT(game.View().changes, SizeIs(1));
    EXPECT_EQ(ImageStateManager::State().GetRegion(0).MaterialID(), 1);

    // With true the saved state is cleared as well.
    game.Picture().Reset(true);
    EXPECT_EQ(ImageStateManager::State().GetRegion(0).MaterialID(), 0);
}

TEST(PictureLoading, MissingPageIsAFailedLoadAndNoSelectionOpensTheFirst) {
    TestEasel game;
    // The library is still empty, so there is no first page to fall back on. Once there are pages,
    // -1 opens the first, while an unknown id such as 77 still fails.
    game.BeginOpening(-1);
    EXPECT_EQ(game.View().dataLoaded, false);

    const int first = game.Add(PageType::Common, TestEasel::Row(PageType::Common, {0, 0}));
    game.Add(PageType::Common, TestEasel::Row(PageType::Common, {0}));
    game.BeginOpening(77);
    EXPECT_EQ(game.View().dataLoaded, false);
    game.Open(-1);
    EXPECT_EQ(game.Picture().CurrentPage(), Content::Library::Pages().Get(first));
}

TEST(PictureLoading, LateListenerIsCalledOnceAndASmallerPictureDropsTheSurplus) {
    TestEasel game;
    game.OpenRow(PageType::Numbers, {1, 2, 3});
    int calls = 0;
    // The picture has already loaded, so the listener is called as soon as it is added. The later
    // loads do not call it again.
    game.Picture().ImageDataLoaded.Add(Unowned([&](bool success) { calls += success; }));
    EXPECT_EQ(calls, 1);

    // Going from three regions to one and back to two shows that surplus regions are removed and
    // new ones added as needed.
    game.Picture().LoadAssetSync(TestEasel::Row(PageType::Numbers, {3}));
    EXPECT_EQ(game.Picture().Owner().ChildCount(), 1);
    game.Picture().LoadAssetSync(TestEasel::Row(PageType::Numbers, {2, 1}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.Picture().RegionsCount(), 2);
    EXPECT_EQ(game.Picture().GetRegion(2), nullptr);
    EXPECT_EQ(game.Picture().GetRegion(-1), nullptr);
    // Each region must end up with exactly one label of its own, even where its node served an
    // earlier picture.
    EXPECT_EQ(Scene::Find("INNER_MESH_1_LABEL")->Parent(), Scene::Find("INNER_MESH_1"));
    EXPECT_EQ(Scene::Find("INNER_MESH_0")->ChildCount(), 1);
}

TEST(PictureLoading, PictureWithoutRegionsHasNoProgress) {
    TestEasel game;
    game.OpenRow(PageType::Common, {});
    // Zero of zero regions must give 0 and not the result of a division by zero.
    EXPECT_EQ(game.Picture().Progress(), 0);
}

TEST(PicturePause, ReportsTheEndOfAnUnfinishedLevelAndOtherwiseItsStart) {
    TestEasel game;
    // Counts the end and start events logged during one pause and resume; the log is cleared first
    // so that earlier ones do not count.
    const auto endsAndStarts = [&] {
        game.log.Clear();
        game.Pause();
        game.Resume();
        return std::pair(game.log.Count("EventLevelEnd"), game.log.Count("EventLevelStart"));
    };

    game.OpenRow(PageType::Numbers, {1});
    EXPECT_THAT(endsAndStarts(), Pair(1, 1));
    game.Paint(0, 1);
    // Once the level is finished, the pause reports a start where it reported an end before, so
    // there are two starts.
    EXPECT_THAT(endsAndStarts(), Pair(0, 2));
    game.OpenRow(PageType::Pixel, {1});
    EXPECT_THAT(endsAndStarts(), Pair(0, 0));
}

} // namespace
