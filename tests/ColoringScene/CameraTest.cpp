/*
 * Drives a whole game through TestScreen and compares on-screen rectangles to see where the
 * coloring camera and the example thumbnail end up. PictureOnScreen projects the camera's bounds
 * through the current view, and ShareOf relates that rectangle to the frame of a named node. Both
 * read the live scene, so a test first resizes, presses or drags, then steps enough frames for the
 * view to settle, and measures last. The thumbnail tests instead compare the widget's own box with
 * the area it lives in.
 */
#include "TestScreen.h"

#include "ColoringScene/View/ExampleWidget.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"

#include <array>

namespace UI::ColoringScene {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

// Treats the camera's translation bounds as the extent of the picture. Two opposite corners are
// enough for an upright rectangle, and FromMinMax puts them back together in screen space. The
// result may reach beyond the window when zoomed in.
Rect PictureOnScreen() {
    const auto& camera = TestScreen::Camera();
    const Bounds bounds = camera.TranslationBounds;
    return Rect::FromMinMax(camera.Camera().WorldToScreen(bounds.Min()), camera.Camera().WorldToScreen(bounds.Max()));
}

// The node must exist and carry a Box, since the result of Find is dereferenced at once.
Rect RectOfNode(std::string_view name) {
    return Scene::Find(name)->Require<Box>().ScreenRect();
}

/// The largest share of the frame that the picture takes along either axis, which must be centred in it.
float ShareOf(const Rect& frame) {
    const Rect picture = PictureOnScreen();
    // Not an ASSERT, because a fatal assertion cannot be used in a function that returns a value.
    // Off-centre pictures are therefore reported and the share is still computed.
    EXPECT_LT(glm::distance(picture.Center(), frame.Center()), 1);
    // The larger ratio belongs to the axis that limits the fit. In a 600 by 600 frame, a picture
    // of 500 by 100 gives 500 / 600 = 0.83.
    return std::max(picture.width / frame.width, picture.height / frame.height);
}

TEST(ColoringCamera, WideAndTallPicturesFitTheirAreaAndThenTheCompletionCard) {
    for (const Vec2i& window : {Vec2i(405, 945), Vec2i(1200, 600)}) {
        // Paired with a tall and a wide window, the two shapes make width the limit in some rounds
        // and height in others.
        for (const Vec2i& cells : {Vec2i(6, 1), Vec2i(1, 6)}) {
            SCOPED_TRACE(ToString(window) + ToString(cells));
            TestScreen game(ApplicationSupport::ApplicationSettings{});
            game.Resize(window);
            game.AddPage(1, {.type = PageType::Pixel, .columns = cells.x, .rows = cells.y});
            game.Enter(1);
            // The fitted view leaves a margin: the area is 1.2 times the picture along the
            // limiting axis.
            EXPECT_NEAR(ShareOf(RectOfNode("PictureArea")), 1 / 1.2, 0.01);
            game.FinishPicture();
            game.Step(15);
            EXPECT_NEAR(ShareOf(RectOfNode("PictureCard")), 0.92, 0.01);

            game.Press("Back");
            game.Enter(1);
            // No frame is stepped after entering, so a camera that starts at the area's view and
            // moves to the card would fail here.
            EXPECT_NEAR(ShareOf(RectOfNode("PictureCard")), 0.92, 0.01) << "from the first frame that is seen";
        }
    }
}

TEST(ColoringCamera, ViewportFollowsAWindowThatOnlyGainsSideBars) {
    TestScreen game(SamplePicture{});
    // The height stays at 960, so the viewport has to react to a change of width alone.
    for (const int width : {2000, 900}) {
        game.Resize({width, 960});
        game.Step(3);
        EXPECT_NEAR(game.Camera().Camera().PixelRect().width, RectOfNode("PictureArea").width, 0.5);
    }
}

TEST(ColoringCamera, AreaWithoutExtentKeepsTheViewportAndAPointStillGetsASize) {
    TestScreen game(SamplePicture{});
    CameraRescaler& rescaler = *game.View().CameraRescaler;
    const Rect viewport = game.Camera().Camera().viewport;
    // The new node is given no size, which leaves the camera nothing to fit the picture into.
    rescaler.SetFOVRestrictor(Scene::Root().AddChild("Nothing").Add<ScreenCoordinatesProvider>());
    rescaler.ResetCamera({}, 0.2f);
    EXPECT_EQ(game.Camera().Camera().viewport, viewport);
    // With a single point to show, the size stops at a small positive value instead of reaching
    // zero.
    EXPECT_EQ(game.Camera().Size(), 0.01f);

    // Now the largest size is below the smallest.
    rescaler.AnimateCameraToPosition({}, {});
    game.Step(12);
    // When the two limits cross, the smallest size wins.
    EXPECT_EQ(game.Camera().Size(), game.Camera().MinSize);
}

TEST(ColoringCamera, WheelGlidesTowardThePointerAndTheButtonBringsTheWholePictureBack) {
    for (const PageType kind : {PageType::Numbers, PageType::Pixel}) {
        TestScreen game(SamplePicture{.type = kind, .columns = 12, .rows = 12});
        const auto& camera = game.Camera();
        // Well away from the picture's centre, so that zooming about the centre would shift the
        // spot and be noticed.
        const Vec2 pointer = PictureOnScreen().Min() + Vec2(60, 90);
        const Vec3 spot = camera.Camera().ScreenToWorld(pointer);

        game.Wheel(pointer, 3);
        // Read before further frames are stepped. The comparison after 30 frames then shows that
        // the zoom goes on gradually and does not jump to its end at once.
        const float early = camera.Size();
        game.Step(30);
        EXPECT_LT(camera.Size(), 0.95f * early);
        // A size of 0.52 of the largest shows the picture about 1.9 times as large as when fitted.
        EXPECT_NEAR(camera.Size() / camera.MaxSize, 0.52, 0.01);
        // The world point that was under the pointer before the wheel turned must still be there.
        EXPECT_LT(glm::distance(camera.Camera().WorldToScreen(spot), pointer), 0.5);

        game.Press("ZoomOut");
        game.Step(10);
        EXPECT_FLOAT_EQ(camera.Size(), camera.MaxSize);
        EXPECT_FALSE(game.Sees("ZoomOut"));

        // Starts from the fitted view: moving the picture, without any zooming, is enough to bring
        // the button back.
        game.Drag(pointer, pointer + Vec2(150, 0), 5);
        EXPECT_TRUE(game.Sees("ZoomOut"));
    }
}

/// The point of the picture at the centre of the area, and how far the camera is zoomed in from the fitted view.
struct ViewOfPicture {
    Vec3 centre;
    // 1 is the fitted view, and a camera at half its largest size gives 2.
    float zoom = 0;
};

// MaxSize is the size that fits the current window, so dividing by it gives a zoom that can be
// compared across a resize.
ViewOfPicture CurrentView() {
    const auto& camera = TestScreen::Camera();
    return {camera.Camera().ScreenToWorld(RectOfNode("PictureArea").Center()), camera.MaxSize / camera.Size()};
}

TEST(ColoringCamera, PictureStaysFittedInAResizedWindowAndAZoomedViewKeepsItsCentre) {
    const std::array<Vec2i, 3> windows{Vec2i(900, 700), Vec2i(405, 945), Vec2i(540, 960)};
    for (const PageType kind : {PageType::Numbers, PageType::Pixel}) {
        SCOPED_TRACE(int(kind));
        TestScreen game(SamplePicture{.type = kind, .columns = 12, .rows = 12});
        auto& camera = game.Camera();
        for (const Vec2i& window : windows) {
            SCOPED_TRACE(ToString(window));
            game.Resize(window);
            game.Step(1);
            EXPECT_NEAR(ShareOf(RectOfNode("PictureArea")), 1 / 1.2, 0.01);
            EXPECT_FLOAT_EQ(camera.Size(), camera.MaxSize);
            EXPECT_FALSE(game.Sees("ZoomOut"));
        }

        game.Wheel(PictureOnScreen().Min() + Vec2(60, 90), 3);
        game.Step(30);
        for (const Vec2i& window : windows) {
            SCOPED_TRACE(ToString(window));
            // Taken anew for each window, so every resize is held against the view just before it.
            const ViewOfPicture before = CurrentView();
            game.Resize(window);
            game.Step(1);
            const ViewOfPicture after = CurrentView();
            EXPECT_LT(glm::distance(after.centre, before.centre), 1e-3f);
            EXPECT_NEAR(after.zoom, before.zoom, 1e-3f);
            EXPECT_TRUE(game.Sees("ZoomOut"));
        }
        // Past the smallest size, the zoom is what the limit allows.
        camera.SetSize(camera.MinSize);
        // The loop above ended on the last window, so going back to the first is a real change of
        // size.
        game.Resize(windows[0]);
        game.Step(2);
        EXPECT_FLOAT_EQ(camera.Size(), camera.MinSize);

        game.Press("ZoomOut");
        game.Step(10);
        // The button must fit the picture to the present window, not to the one in which the zoom
        // began.
        EXPECT_NEAR(ShareOf(RectOfNode("PictureArea")), 1 / 1.2, 0.01);
        EXPECT_FALSE(game.Sees("ZoomOut"));
    }
}

TEST(ColoringCamera, CompletionCardKeepsThePictureFilledInAResizedWindow) {
    TestScreen game(SamplePicture{.columns = 4, .rows = 3});
    game.Resize({900, 700});
    game.Step(2);
    game.FinishPicture();
    game.Step(15);
    EXPECT_NEAR(ShareOf(RectOfNode("PictureCard")), 0.92, 0.01);
    for (const Vec2i& window : {Vec2i(405, 945), Vec2i(1200, 600)}) {
        SCOPED_TRACE(ToString(window));
        game.Resize(window);
        // Completion was given 15 frames to settle; after a resize the fit has to be right within
        // two.
        game.Step(2);
        EXPECT_NEAR(ShareOf(RectOfNode("PictureCard")), 0.92, 0.01);
    }
}

/// A matched picture whose example thumbnail has its image.
struct ExampleOnScreen {
    // The body runs once the members below are ready, so the widget has already been found when it
    // gets its 4 by 4 image.
    ExampleOnScreen() { example.Init(std::make_shared<Sprite>(std::make_shared<GpuTexture>(Bitmap(4, 4)))); }

    [[nodiscard]] Rect Place() const { return example.OwnBox().ScreenRect(); }

    // Must stay above the widget: members are initialised in the order of declaration, and the
    // widget is looked up in this game's scene.
    TestScreen game{SamplePicture{.type = PageType::Match}};
    ExampleWidget& example = game.Find<ExampleWidget>();
};

TEST(ExampleWidget, StaysInItsAreaAndGrowsAwayFromTheCornerItWasDroppedIn) {
    ExampleOnScreen screen;
    TestScreen& game = screen.game;
    game.StepSeconds(0.5f);
    const Rect start = screen.Place();
    game.Tap(start.Center());
    // The tap came at 0.5 seconds, inside the ignored first second. These 0.6 seconds make 1.1, so
    // the drags and taps that follow do count.
    game.StepSeconds(0.6f);
    EXPECT_EQ(screen.Place(), start) << "taps are ignored for a second";

    // Held near a corner and not at its centre, the widget must move by the pointer's travel
    // without jumping to centre itself under it.
    const Vec2 grip = start.Min() + Vec2(10, 10);
    game.Drag(grip, grip - Vec2(100, 200), 4);
    EXPECT_LT(glm::distance(screen.Place().Min(), start.Min() - Vec2(100, 200)), 0.5);

    game.Drag(screen.Place().Center(), {1, 1}, 4);
    // In this corner the tap enlarges the widget to 1.75 times its width while its Min corner
    // stays on that of the room. The next tap shrinks it again.
    game.Tap(screen.Place().Center());
    EXPECT_LT(glm::distance(screen.Place().Min(), RectOfNode("ExampleRoom").Min()), 0.5);
    EXPECT_NEAR(screen.Place().width, 1.75 * start.width, 0.5);
    game.Tap(screen.Place().Center());
    EXPECT_NEAR(screen.Place().width, start.width, 0.5);
    // None of the taps and drags on the widget reached the picture below, so its regions are still
    // blank.
    EXPECT_THAT(game.Materials(), Each(0));
}

TEST(ExampleWidget, KeepsToTheCornerItWasDroppedInWhenTheWindowIsResized) {
    ExampleOnScreen screen;
    TestScreen& game = screen.game;
    // Long enough to get past the first second, during which the widget ignores input.
    game.StepSeconds(1.5f);
    for (const Vec2i& window : {Vec2i(900, 700), Vec2i(405, 945)}) {
        game.Resize(window);
        game.Step(2);
        EXPECT_LT(glm::distance(screen.Place().Max(), RectOfNode("ExampleRoom").Max()), 0.5) << ToString(window);
    }
    // Until now the widget has kept to the Max corner of its room. Dropping it here makes the Min
    // corner the one to follow.
    game.Drag(screen.Place().Center(), {1, 1}, 4);
    for (const Vec2i& window : {Vec2i(900, 700), Vec2i(540, 960), Vec2i(405, 945)}) {
        game.Resize(window);
        game.Step(2);
        EXPECT_LT(glm::distance(screen.Place().Min(), RectOfNode("ExampleRoom").Min()), 0.5) << ToString(window);
    }
}

} // namespace
} // namespace UI::ColoringScene
