/*
 * Checks coroutines that a component runs over the frames of the engine, and the smaller helpers
 * that put work off to a later frame. The routines leave entries such as label@frame in a trace,
 * so one comparison covers both order and timing. A tilde in the trace tells that a routine was
 * unwound and its local objects destroyed. Frames advance only through engine steps, starting from
 * frame 0.
 */
#include "Platform/Runtime/Routine.h"

#include "Platform/Runtime/CoalescedWrite.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

struct Routines : testing::Test {
    /// Marks the trace when the routine that holds it is unwound.
    struct Local {
        ~Local() { trace += "~ "; }
        std::string& trace;
    };

    void Mark(std::string_view label) { trace += fmt::format("{}@{} ", label, FrameTime::FrameCount()); }

    // The wait is taken by value because a coroutine keeps its parameters for as long as it lives.
    // A reference would point to a temporary that is gone after the start call.
    Routine MarkAfter(Wait wait, const char* label, int times = 1) {
        for (int i = 0; i < times; ++i) {
            co_await wait;
            Mark(label);
        }
    }

    Routine Forever() {
        const Local local{trace};
        co_await Until([] { return false; });
    }

    Routine Await(Routine child, const char* label) {
        co_await std::move(child);
        Mark(label);
    }

    // Stops its own chain while it is running. It carries on to its next suspension or its end,
    // and only then is it unwound, so the mark comes before the tilde.
    Routine StopAllThenWait() {
        const Local local{trace};
        co_await NextFrame();
        host.StopAllRoutines();
        Mark("still running");
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    static Routine Nothing() { co_return; }

    Routine AwaitNothingOften() {
        // So many awaits that finish at once would overflow the stack if each one resumed its
        // parent by a nested call.
        for (int i = 0; i < 200'000; ++i)
            co_await Nothing();
        co_await Until([] { return true; });
        Mark("done");
    }

    // Declared before the engine and so destroyed after it: a routine unwound as the engine goes
    // down can still write here.
    std::string trace;
    Testing::TestEngine engine;
    Component& host = Scene::Root().AddChild("Host").Add<Component>();
};

TEST_F(Routines, ResumeInStartOrderAtTheirOwnPointOfTheFrame) {
    host.StartRoutine(MarkAfter(EndOfFrame(), "end", 2));
    host.StartRoutine(MarkAfter(Seconds(0.05f), "timed"));
    host.StartRoutine(MarkAfter(Seconds(0), "zero"));
    host.StartRoutine(Await(MarkAfter(NextFrame(), "child"), "parent"));
    engine.Step(5);
    // A wait of zero seconds still lasts until the next frame. A parent goes on in the same frame
    // as its child ends, and the end of the frame comes after all other waits although that
    // routine was started first.
    EXPECT_EQ(trace, "zero@1 child@1 parent@1 end@1 end@2 timed@3 ");
}

TEST_F(Routines, WhatNeedsNoWaitRunsInsideTheStartCall) {
    // Creating a routine runs none of it. StartRoutine runs it up to the first wait that is not
    // yet over, and as there is none here, it is done on return, still in frame 0.
    Routine routine = AwaitNothingOften();
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(host.StartRoutine(std::move(routine)).IsDone());
    EXPECT_EQ(trace, "done@0 ");
}

TEST_F(Routines, EndWithTheirComponentOrNodeAndRunDestructors) {
    // Stopping the outer routine unwinds the child it is waiting for as well.
    host.StartRoutine(Await(Forever(), "never")).Stop();
    EXPECT_EQ(trace, "~ ");

    host.StartRoutine(Forever());
    // Disabling the component leaves its routines running, while deactivating the node ends them.
    // The routine started on the inactive node never enters its body, so it adds no tilde of its
    // own.
    host.SetEnabled(false);
    EXPECT_EQ(trace, "~ ");
    host.Owner().SetActive(false);
    EXPECT_TRUE(host.StartRoutine(Forever()).IsDone());
    EXPECT_EQ(trace, "~ ~ ");

    host.Owner().SetActive(true);
    host.StartRoutine(Forever());
    Destroy(host);
    engine.Step();
    EXPECT_EQ(trace, "~ ~ ~ ");
}

TEST_F(Routines, CanBeStoppedFromInsideOneOfThem) {
    host.StartRoutine(Await(StopAllThenWait(), "parent"));
    host.StartRoutine(MarkAfter(NextFrame(), "sibling"));
    engine.Step(2);
    EXPECT_EQ(trace, "still running@1 ~ ");
}

TEST_F(Routines, ExceptionEndsTheChainAndNothingElse) {
    host.StartRoutine(Await(Fail(), "parent"));
    host.StartRoutine(MarkAfter(NextFrame(), "sibling"));
    engine.Step(2);
    // The parent waiting for the failed child is never resumed, so it leaves no mark. The
    // exception goes to the log and the sibling runs on.
    EXPECT_EQ(trace, "sibling@1 ");
    EXPECT_THAT(engine.log.TakeExceptions(), testing::ElementsAre("boom"));
}

TEST(Deferred, CallsWaitForTheNextFrameWhichIsHurriedUntilItComes) {
    Testing::TestEngine engine;
    std::string trace;
    Defer(Unowned([&] { trace += fmt::format("a@{} ", FrameTime::FrameCount()); }));
    Defer(Unowned([&] { trace += fmt::format("b@{} ", FrameTime::FrameCount()); }));
    // A waiting call asks for the next frame to come soon, and that request is used up by the step
    // that runs the calls.
    EXPECT_TRUE(NextFrameIsHurried());
    EXPECT_EQ(trace, "");
    engine.Step();
    EXPECT_FALSE(NextFrameIsHurried());
    EXPECT_EQ(trace, "a@1 b@1 ");

    HurryNextFrame();
    EXPECT_TRUE(NextFrameIsHurried());
    engine.Step();
    EXPECT_FALSE(NextFrameIsHurried());
}

TEST(CoalescedWrite, WritesOnceWithinASecondAndAtAPause) {
    Testing::TestEngine engine;
    int writes = 0;
    CoalescedWrite write(Unowned([&] { ++writes; }));
    // One request in every frame of a whole second leads to a single write. Requests made after
    // that write are still pending, and the pause writes them out.
    for (int frame = 0; frame < FrameTime::FRAMES_PER_SECOND; ++frame) {
        write.Request();
        engine.Step();
    }
    EXPECT_EQ(writes, 1);
    engine.Pause();
    EXPECT_EQ(writes, 2);
}

} // namespace
} // namespace Platform
