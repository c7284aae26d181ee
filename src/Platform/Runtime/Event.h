#pragma once

#include "Platform/Runtime/Callback.h"
#include "Platform/Runtime/Log.h"

#include <memory>
#include <vector>

namespace Platform {

/// The handlers of an Event. Copy-on-write, so a snapshot is free; adding and removing cost O(1) amortised.
class DelegateList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Delegate>>;

    void Add(Delegate handler);
    void RemoveLast(const Delegate& handler);
    void RemoveAll(Lifetime receiver);
    void Clear() { entries.reset(); }
    [[nodiscard]] bool Empty() const;

    /// Null if nothing was ever added. Removed handlers remain as gaps, which are not Alive().
    [[nodiscard]] Snapshot Take() const;

private:
    struct Entries;
    Entries& Edit();

    std::shared_ptr<Entries> entries;
};

/// A list of callbacks, called in subscription order. A subscription ends with its receiver. A raise works on the list
/// as it stood when the raise began, so a handler may change, raise or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// A handler that is added twice is called twice.
    void Add(Handler handler) { handlers.Add(std::move(handler.delegate)); }

    template <class R, class F>
    void Add(R* receiver, F methodOrClosure) {
        Add(Handler(receiver, std::move(methodOrClosure)));
    }

    /// Takes out the latest subscription that matches, if any does.
    void Remove(const Handler& handler) { handlers.RemoveLast(handler.delegate); }

    template <class R, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(R* receiver, M method) {
        Remove(Handler(receiver, method));
    }

    /// Takes out every subscription of the receiver, closures included.
    void RemoveAll(const Tracked* receiver) { handlers.RemoveAll(receiver->Life()); }
    void Clear() { handlers.Clear(); }
    [[nodiscard]] bool Empty() const { return handlers.Empty(); }

    /// A handler's exception is logged and ends only that handler.
    void Raise(Args... args) const {
        ForEach([&](const Delegate& handler) { Guarded([&] { Handler::Invoke(handler, args...); }); });
    }

    /// A handler's exception ends the raise and passes to the caller.
    void RaiseOrThrow(Args... args) const {
        ForEach([&](const Delegate& handler) { Handler::Invoke(handler, args...); });
    }

private:
    template <class F>
    void ForEach(F call) const {
        if (const DelegateList::Snapshot snapshot = handlers.Take())
            for (const Delegate& handler : *snapshot)
                if (handler.Alive())
                    call(handler);
    }

    DelegateList handlers;
};

} // namespace Platform
