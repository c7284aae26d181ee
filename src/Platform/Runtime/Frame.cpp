#include "Platform/Runtime/Frame.h"

namespace Platform {

namespace {

struct DeferredCalls : Tracked {
    DeferredCalls() { Phases().Poll.Add(this, &DeferredCalls::Run); }

    void Run() { std::exchange(pending, {}).Raise(); }

    Event<> pending;
};

} // namespace

void Defer(Callback<> callback) {
    Global<DeferredCalls>().pending.Add(std::move(callback));
}

bool HasDeferredCalls() {
    return !Global<DeferredCalls>().pending.Empty();
}

} // namespace Platform
