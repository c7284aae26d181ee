/*
 * Gathers deferred calls in one global, which raises them in the Poll phase.
 */
#include "Platform/Runtime/Frame.h"

namespace Platform {

namespace {

struct DeferredCalls : Tracked {
    DeferredCalls() { Phases().Poll.Add(this, &DeferredCalls::Run); }

    void Run() {
        hurried = false;
        // The list is swapped out first, so a call deferred by a handler waits for the next raise.
        std::exchange(pending, {}).Raise();
    }

    Event<> pending;
    bool hurried = false;
};

} // namespace

void Defer(Callback<> callback) {
    Global<DeferredCalls>().pending.Add(std::move(callback));
}

void HurryNextFrame() {
    Global<DeferredCalls>().hurried = true;
}

bool NextFrameIsHurried() {
    const DeferredCalls& calls = Global<DeferredCalls>();
    return calls.hurried || !calls.pending.Empty();
}

} // namespace Platform
