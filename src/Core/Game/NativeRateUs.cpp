/*
 * Runs the store's review flow in two steps: a request that yields the review info, then a launch
 * that uses it. Each step is awaited and checked, and an error ends the routine.
 */
#include "Core/Game/NativeRateUs.h"

#include "Platform/Device/ReviewManager.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"

namespace Game {

void NativeRateUs::Init() {
    // Names the same global manager that the flow uses, without requesting anything.
    Platform::Global<Platform::ReviewManager>();
}

Platform::Routine NativeRateUs::InitReviewFlowAsync(Platform::Callback<> onReviewFlowCompleted) {
    using namespace Platform;
    Stopwatch watch;
    watch.Start();
    ReviewManager& reviewManager = Global<ReviewManager>();

    const auto request = reviewManager.RequestReviewFlow();
    co_await UntilDone(*request);
    if (request->error != ReviewErrorCode::NoError) {
        Log::Error(
            Format("NativeRateUs.requestFlowOperation.Error: {0} :{1}", watch.ElapsedMilliseconds(), request->error));
        co_return;
    }
    Log::Info(Format("NativeRateUs.requestFlowOperation.OK: {0}", watch.ElapsedMilliseconds()));

    // The info is read only after the error check above.
    const auto launch = reviewManager.LaunchReviewFlow(request->info);
    co_await UntilDone(*launch);
    if (launch->error != ReviewErrorCode::NoError) {
        // The watch is never restarted: a request of 300 ms and a launch of 2000 ms log 300 and
        // 2300.
        Log::Error(
            Format("NativeRateUs.launchFlowOperation.Error: {0} :{1}", watch.ElapsedMilliseconds(), launch->error));
        co_return;
    }
    Log::Info(Format("NativeRateUs.launchFlowOperation.OK: {0}", watch.ElapsedMilliseconds()));
    onReviewFlowCompleted();
}

} // namespace Game
