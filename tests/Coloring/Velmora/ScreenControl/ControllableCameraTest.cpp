/*
 * Checks how fingers and the mouse turn into camera movement, zoom and taps on colliders. A test
 * engine feeds input frame by frame to the touch and mouse controls, which drive one shared
 * camera. The fixture writes each camera event as a word into a string, so a test can compare both
 * which events a frame raised and their order. Positions in input are pixels with y pointing up,
 * while camera positions and cells are in world units.
 */
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"

#include "Coloring/Velmora/ScreenControl/CameraControlMouse.h"
#include "Coloring/Velmora/ScreenControl/CameraControlTouch.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Builder/Element.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Velmora::ScreenControl {
namespace {

using namespace Platform;
using enum TouchPhase;
using testing::ElementsAre;

/// A square screen that shows -5 to 5, so that a unit is 100 pixels, with a tap tolerance of 12 pixels.
class CameraGestures : public testing::Test, public Tracked {
protected:
    static constexpr Vec2 MIDDLE{500, 500};

    CameraGestures() {
        Screen::Current().dpi = 400;
        touch.ActiveCamera = mouse.ActiveCamera = camera;
        touch.ZoomSpeed = 0.05f;
        mouse.SetControlEnabled(true);

        camera.CameraZoomChanged.Add(this, [this] { Note("zoom"); });
        camera.CameraPanChanged.Add(this, [this] { Note("pan"); });
        camera.CameraChanged.Add(this, [this] { Note("changed"); });
        camera.CameraPointerMove.Add(this, [this] { Note("move"); });
        camera.CameraPointerRelease.Add(this, [this] { Note("release"); });
        camera.CameraPointerHold.Add(this, [this](Vec2, Vec3, std::int64_t milliseconds) {
            Note("hold");
            heldFor = milliseconds;
        });
        camera.CameraColliderHit.Add(this, [this](ControllableCamera::Colliders colliders, Vec3) {
            Note("hit");
            hits.assign(colliders.begin(), colliders.end());
        });
        // Lets the new nodes run through a first frame before a test sends input.
        engine.Step();
    }

    // Adds a square of one unit with this lower left corner. Adding 1.0f to a vector raises both
    // parts, which gives the opposite corner.
    static PolygonCollider& AddCell(Vec2 corner) {
        auto& cell = Scene::Root().AddChild("Cell").Add<PolygonCollider>();
        cell.SetPaths({{corner, corner + Vec2(1, 0), corner + 1.0f, corner + Vec2(0, 1)}});
        return cell;
    }

    // The bar takes the upper 400 pixels, so on this screen it starts at y = 600.
    void CoverTopWithInterface() {
        Node& canvas = Scene::Root().AddChild("Canvas").Add<Canvas>().Owner();
        Element(canvas.AddChild("Bar")).DockTop(400).Add<ImageBox>();
        engine.Step();
    }

    /// Runs one frame with these changes to fingers, and returns the events that it raised.
    std::string Frame(std::initializer_list<InputEvents::FingerChanged> changes = {}) {
        for (const auto& change : changes)
            engine.Send(change);
        // Cleared after sending and before the step, so the result holds this frame's events and
        // nothing older.
        events.clear();
        engine.Step();
        return events;
    }

    void Note(std::string_view event) { events.append(events.empty() ? "" : " ").append(event); }
    [[nodiscard]] Vec2 Position() const { return node.Position(); }

    // The engine comes first because the members below it build nodes in its scene, and each of
    // them is initialized in this order.
    Testing::TestEngine engine{{.size = {1000, 1000}}};
    Node& node = Scene::Root().AddChild("Camera");
    ControllableCamera& camera = node.Add<ControllableCamera>();
    CameraControlTouch& touch = node.Add<CameraControlTouch>();
    CameraControlMouse& mouse = node.Add<CameraControlMouse>();
    PolygonCollider& middleCell = AddCell({-0.5f, -0.5f});
    std::string events;
    std::vector<PolygonCollider*> hits;
    std::int64_t heldFor = 0;
};

TEST_F(CameraGestures, ALongHoldThatSlidesWithinTheToleranceIsATap) {
    EXPECT_EQ(Frame({{0, Began, MIDDLE}}), "");
    // A slide of 11 pixels stays below the tolerance of 12, so it is a hold and the camera does
    // not move.
    EXPECT_EQ(Frame({{0, Moved, {511, 500}}}), "hold");
    engine.Step(120);
    // The hold has lasted 121 frames, this one's predecessor and the 120 just stepped, which at a
    // sixtieth of a second each is about 2016 milliseconds.
    EXPECT_NEAR(heldFor, 2016, 2);
    EXPECT_EQ(Frame({{0, Canceled, {511, 500}}}), "release hit");
    EXPECT_THAT(hits, ElementsAre(&middleCell));
    EXPECT_EQ(Position(), Vec2());
}

TEST_F(CameraGestures, ADragKeepsThePictureUnderTheFingerAndTapsNothing) {
    Frame({{0, Began, MIDDLE}});
    EXPECT_EQ(Frame({{0, Moved, {513, 500}}}), "move pan changed");
    Frame({{0, Moved, {700, 400}}});
    // The finger went 200 pixels right and 100 down, so the camera goes 2 units left and 1 up. The
    // first 13 pixels count too; the tolerance is not lost from the drag.
    EXPECT_TRUE(Approximately(Position(), {-2, 1}));
    EXPECT_EQ(Frame({{0, Ended, {700, 400}}}), "release");
}

TEST_F(CameraGestures, WithDraggingOffAStrokeMovesHoldsAndTaps) {
    camera.DragEnabled = false;
    Frame({{0, Began, {100, 500}}});
    // The stroke is far longer than the tolerance, but without dragging it stays a hold, and the
    // tap lands where the finger is lifted.
    EXPECT_EQ(Frame({{0, Moved, MIDDLE}}), "move hold");
    EXPECT_EQ(Frame({{0, Ended, MIDDLE}}), "release hit");
    EXPECT_EQ(Position(), Vec2());
}

TEST_F(CameraGestures, ATapReachesNeighboursButPutsWhatIsUnderItFirst) {
    for (int i = 0; i < 20; ++i)
        AddCell({1, 2});
    auto& under = AddCell({2, 2});
    // This is (2.05, 2.5) in the world: inside the last cell and 0.05 units beside the twenty
    // others. They are near enough to be hit, but the list ends at 16 and the cell under the
    // finger must not be crowded out.
    engine.Tap({705, 750});
    ASSERT_EQ(hits.size(), 16u);
    EXPECT_EQ(hits.front(), &under);

    // At 2.2 the neighbours are 0.2 units away and out of reach.
    engine.Tap({720, 750});
    EXPECT_THAT(hits, ElementsAre(&under));

    events.clear();
    engine.Tap({100, 100});
    EXPECT_THAT(events, testing::EndsWith("release"));
}

TEST_F(CameraGestures, APinchZoomsAndThenSwallowsTheRestOfTheTouch) {
    EXPECT_EQ(Frame({{0, Began, {700, 500}}, {1, Began, {800, 500}}}), "");
    EXPECT_EQ(Frame({{1, Moved, {850, 500}}}), "zoom pan changed");
    // The fingers part by 50 pixels, which times the zoom speed of 0.05 is 2.5. That step is
    // scaled by the size and divided by the distance from the origin to the world point of pixel
    // (1, 1), which is (-4.99, -4.99). The size becomes about 3.23.
    EXPECT_NEAR(camera.Size(), 5 - 5 * 2.5f / (4.99f * std::sqrt(2.0f)), 1e-3f);
    // The right edge of the view, position plus size, stays at 5.
    EXPECT_NEAR(Position().x, 5 - camera.Size(), 1e-4f);

    Frame({{1, Ended, {850, 500}}});
    // The finger that is left neither drags nor taps until it is lifted; only a new touch counts
    // again.
    EXPECT_EQ(Frame({{0, Moved, MIDDLE}}), "");
    EXPECT_EQ(Frame({{0, Ended, MIDDLE}}), "");
    Frame({{0, Began, MIDDLE}});
    EXPECT_EQ(Frame(), "hold");
}

TEST_F(CameraGestures, WithZoomingOffNeitherPinchNorWheelZooms) {
    camera.ZoomEnabled = false;
    engine.Wheel(MIDDLE, 1);
    Frame({{0, Began, MIDDLE}, {1, Began, {600, 500}}});
    EXPECT_EQ(Frame({{1, Moved, {900, 500}}}), "");
    // With zooming off the pair counts as an ordinary touch, so lifting it taps the cell in the
    // middle.
    EXPECT_EQ(Frame({{0, Ended, MIDDLE}, {1, Ended, {900, 500}}}), "release hit");
    EXPECT_EQ(camera.Size(), 5);
}

TEST_F(CameraGestures, TheWheelStopsAtTheLimitsButStillReports) {
    engine.Wheel(MIDDLE, 100);
    EXPECT_EQ(camera.Size(), camera.MaxSize);
    engine.Wheel(MIDDLE, -100);
    events.clear();
    engine.Wheel(MIDDLE, -1);
    EXPECT_EQ(events, "zoom pan changed");
    EXPECT_EQ(camera.Size(), camera.MinSize);
    EXPECT_EQ(Position(), Vec2());
}

TEST_F(CameraGestures, AZoomStepWithTheScreenCornerOnTheOriginIsSkipped) {
    // With 1024 pixels for 8 units a pixel is 1/128, which a float holds exactly. The corner can
    // thus be put on zero itself, where the zoom step would have to divide by zero.
    engine.Resize({1024, 1024});
    camera.SetSize(4);
    node.SetPosition(-camera.Camera().ScreenToWorld({1, 1}));
    ASSERT_EQ(camera.Camera().ScreenToWorld({1, 1}), Vec3());

    engine.Wheel(MIDDLE, 1);
    Frame({{0, Began, MIDDLE}, {1, Began, {600, 500}}});
    Frame();
    EXPECT_EQ(camera.Size(), 4);
}

TEST_F(CameraGestures, DragsStopAtTheBoundsUnlessUnrestrained) {
    // The drag asks for 8 units to the right, but the bounds stop it.
    engine.Drag({900, 500}, {100, 500}, 4);
    EXPECT_EQ(Position(), Vec2(4.875f, 0));

    // Bounds without any extent pin the camera to their center, even across the direction of the
    // drag.
    camera.TranslationBounds = {{1, 2, 0}, {}};
    engine.Drag({900, 500}, {100, 500}, 4);
    EXPECT_EQ(Position(), Vec2(1, 2));

    camera.TranslationRestrained = false;
    engine.Drag({900, 500}, {100, 500}, 4);
    // Without the bounds the full 8 units are added to the 1 from before.
    EXPECT_NEAR(Position().x, 9, 1e-4f);

    camera.SetSize(2);
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.Size(), 5);
    EXPECT_EQ(Position(), Vec2());
}

TEST_F(CameraGestures, WhatBeginsOnTheInterfaceNeverReachesThePicture) {
    CoverTopWithInterface();
    const Vec2 onBar(500, 800);
    engine.Wheel(onBar, 1);
    engine.Drag(onBar, MIDDLE, 3);
    EXPECT_EQ(events, "");
    // The place where a touch begins decides for its whole length, so moving on to the picture
    // does not wake it.
    EXPECT_EQ(Frame({{0, Began, onBar}}), "");
    EXPECT_EQ(Frame({{0, Moved, MIDDLE}}), "");
    EXPECT_EQ(Frame({{0, Ended, MIDDLE}}), "");

    // The cell spans y from 550 to 650 and lies under both points. Only the end of the touch is on
    // the bar, and that is enough to suppress the hit.
    AddCell({-0.5f, 0.5f});
    Frame({{0, Began, {500, 596}}});
    EXPECT_EQ(Frame({{0, Ended, {500, 604}}}), "release");
}

TEST_F(CameraGestures, ASwitchedOffOrDetachedControlDoesNothing) {
    mouse.SetControlEnabled(false);
    engine.Tap(MIDDLE);
    engine.Wheel(MIDDLE, 1);
    EXPECT_EQ(events, "");

    camera.Detach(touch);
    Frame({{0, Began, MIDDLE}});
    EXPECT_EQ(Frame({{0, Ended, MIDDLE}}), "");
}

TEST_F(CameraGestures, TriggerChangeReportsAtOnceAndRaysHonourTheirLayers) {
    camera.TriggerChange();
    // The events are there without a frame in between, with pan before zoom, unlike after a zoom
    // step.
    EXPECT_EQ(events, "pan zoom changed");
    EXPECT_EQ(Frame(), "");

    EXPECT_EQ(camera.Raycast2DScreen(MIDDLE), &middleCell);
    // The mask now holds layer 5 alone, and the cell is not on it.
    camera.RaycastLayers = 1 << 5;
    EXPECT_EQ(camera.Raycast2DScreen(MIDDLE), nullptr);
}

} // namespace
} // namespace Velmora::ScreenControl
