/*
 * Sends raw events to the engine, steps it, and reads the state that Input holds for that frame.
 * Events sent before a single step may be spread over several frames, so that a press and its
 * release do not cancel out unseen.
 */
#include "Platform/Input/Input.h"

#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace InputEvents;

TEST(Input, QuickClickIsSeenOverTwoFramesWhereItHappened) {
    Testing::TestEngine engine;
    // The last move comes after the release. It must wait for the third frame, or the click would
    // be seen at 9 instead of 1.
    for (const InputEvent& event : std::vector<InputEvent>{MouseMoved{{1, 1}}, ButtonChanged{MouseButton::Left, true},
                                                           ButtonChanged{MouseButton::Left, false}, MouseMoved{{9, 9}}})
        engine.Send(event);

    // Steps first and then reads, so each call describes a new frame.
    const auto next = [&] {
        engine.Step();
        return std::tuple(Input::WentDown(MouseButton::Left), Input::WentUp(MouseButton::Left),
                          Input::MousePosition().x);
    };
    EXPECT_EQ(next(), std::tuple(true, false, 1.0f));
    EXPECT_EQ(next(), std::tuple(false, true, 1.0f));
    EXPECT_EQ(next(), std::tuple(false, false, 9.0f));
}

TEST(Input, TouchBeginsAndEndsInDifferentFramesAndIsNoMouse) {
    Testing::TestEngine engine;
    engine.Send(FingerChanged{77, TouchPhase::Began, {1, 1}});
    // The move and the end arrive together in the second frame, so its delta runs from the
    // beginning at x = 1 to x = 4, which is 3.
    engine.Send(FingerChanged{77, TouchPhase::Moved, {3, 1}});
    engine.Send(FingerChanged{77, TouchPhase::Ended, {4, 1}});

    engine.Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_FALSE(Input::Held(MouseButton::Left));
    engine.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(3, 0));
    engine.Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, HeldKeyGoesDownOnceButTypesAgain) {
    Testing::TestEngine engine;
    engine.Send(KeyChanged{Key::Escape, true});
    // A second press without a release is a key repeat. It shows in the second frame as Typed,
    // while WentDown stays false because the key was already held.
    engine.Send(KeyChanged{Key::Escape, true});
    engine.Step();
    EXPECT_TRUE(Input::WentDown(Key::Escape));
    engine.Step();
    EXPECT_FALSE(Input::WentDown(Key::Escape));
    EXPECT_TRUE(Input::Held(Key::Escape) && Input::Typed(Key::Escape));
}

} // namespace
} // namespace Platform
