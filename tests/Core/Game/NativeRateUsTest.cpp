/*
 * Runs the review flow against a simulated store, first with a failing request, then with a
 * failing launch, then with both succeeding. The callback count and the last log line tell how far
 * each run came.
 */
#include "Core/Game/NativeRateUs.h"

#include "Platform/Device/ReviewManager.h"
#include "Platform/Runtime/RoutineGroup.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

TEST(NativeRateUs, CallsBackOnlyWhenBothStepsSucceed) {
    using Code = Platform::ReviewErrorCode;
    Testing::TestEngine engine;
    Platform::ReviewStore& store = Platform::ReviewStore::Current();
    Platform::RoutineGroup routines;
    int shown = 0;
    for (const auto& [request, launch, lastLine] : {
             std::tuple(Code::StoreNotFound, Code::NoError, "requestFlowOperation.Error: 16 :StoreNotFound"),
             {Code::NoError, Code::LaunchFailed, "launchFlowOperation.Error: 33 :LaunchFailed"},
             {Code::NoError, Code::NoError, "launchFlowOperation.OK: 33"},
         }) {
        store.requestError = request;
        store.launchError = launch;
        // Checked before each run, so a callback after either failure would be caught.
        EXPECT_EQ(shown, 0);
        routines.Start(Game::NativeRateUs::InitReviewFlowAsync(Platform::Unowned([&] { ++shown; })));
        engine.Step(3);
        EXPECT_THAT(engine.log.Lines().back(), testing::EndsWith(lastLine));
    }
    EXPECT_EQ(shown, 1);
    // Three runs give two launches, because a failed request ends the flow before the launch. They
    // share one manager.
    EXPECT_EQ(store.launches, 2);
    EXPECT_EQ(store.managers, 1);
}

} // namespace
