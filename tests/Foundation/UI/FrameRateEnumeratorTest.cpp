/*
 * Checks how a long job is spread over frames by a time budget. The handler moves the fake clock
 * by the cost of its element, so the slices do not depend on the speed of the machine. The counter
 * done shows how far the job has come after each frame.
 */
#include "Foundation/UI/FrameRateEnumerator.h"

#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using testing::ElementsAre;

class SlicedJob : public testing::Test {
protected:
    Platform::RoutineHandle Start(std::vector<int> costsInMilliseconds) {
        // The enumerator is gone when Start returns, though the routine is stepped later, so the
        // routine may not depend on it.
        const FrameRateEnumerator<int> enumerator(7, [this](int cost) {
            if (cost < 0)
                throw std::runtime_error("bad element");
            engine.GameClock().Advance(Platform::TimeSpan::FromMilliseconds(cost));
            ++done;
        });
        return runner.StartRoutine(enumerator.Enumerate(std::move(costsInMilliseconds)));
    }

    Testing::TestEngine engine;
    Platform::Component& runner = Platform::Scene::Root().AddChild("Runner").Add<Platform::Component>();
    int done = 0;
};

TEST_F(SlicedJob, YieldsWhenTheBudgetSinceTheStartIsSpent) {
    // Starting already runs 50 + 50 + 50 ms, so the budget lies between 100 and 150. The last
    // frame handles nothing and merely finds the list at its end.
    const auto job = Start({50, 50, 50, 1000, 0, 0});
    std::vector progress{done};
    while (job) {
        engine.Step();
        progress.push_back(done);
    }
    // After the slow element it is behind, and manages only one a frame.
    EXPECT_THAT(progress, ElementsAre(3, 4, 5, 6, 6));
}

TEST_F(SlicedJob, EndsAtOnceWhenEmptyAndAtAFailure) {
    EXPECT_TRUE(Start({}).IsDone());
    EXPECT_TRUE(Start({1, -1, 1}).IsDone());
    EXPECT_EQ(done, 1);
    EXPECT_THAT(engine.log.TakeExceptions(), ElementsAre(testing::HasSubstr("bad element")));
}

} // namespace
} // namespace UI
