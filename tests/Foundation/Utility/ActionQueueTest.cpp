/*
 * Traces a queue that gives its listeners one item a step, together with the value passed to that
 * step.
 */
#include "Foundation/Utility/Collections/ActionQueue.h"

#include <gmock/gmock.h>

namespace Utility::Collections {
namespace {

TEST(ActionQueue, HandsOutOneItemAStepAndThenCompletesEveryTime) {
    std::string trace;
    ActionQueue<char, int> queue;
    queue.OnNext(Platform::Unowned([&](char item, int) { trace += item; }))
        .OnNext(Platform::Unowned([&](char, int result) { trace += std::to_string(result); }));
    const Platform::Callback<> done = Platform::Unowned([&] { trace += '.'; });
    queue.AddCompletionListener(done);
    queue.push('A');
    queue.push('B');

    // Steps 1 and 2 hand out A and B; steps 3 and 4 find the queue empty and each report
    // completion; step 5 comes after the listener has left.
    for (int result = 1; result <= 4; ++result)
        queue.MoveNext(result);
    queue.RemoveCompletionListener(done);
    queue.MoveNext(5);
    EXPECT_EQ(trace, "A1B2..");
}

} // namespace
} // namespace Utility::Collections
