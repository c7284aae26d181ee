/*
 * Checks events, callbacks and handles where lifetimes and changes overlap with a call in
 * progress. Handlers add, remove, destroy, throw and re-enter while the event is being raised, and
 * most tests record who was called in a shared string or list whose order is then compared. A
 * raise works on the handlers present when it began.
 */
#include "Platform/Runtime/Event.h"

#include "Platform/Runtime/Handle.h"
#include "Support/Platform/CapturedLog.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

// Writes its letter, or a tilde for Echo, into a trace owned by the test. Several listeners share
// one trace, so it shows the order across them.
struct Listener : Tracked {
    Listener(std::string& trace, char name) : trace(trace), name(name) {}
    void Hear(int) { trace += name; }
    void Echo() { trace += '~'; }

    std::string& trace;
    char name;
};

TEST(Event, RemovalTakesTheLatestMatchAndKeepsTheOrder) {
    // Long lists are searched through an index, short ones are not.
    for (const int padding : {0, 100}) {
        std::string trace, ignored;
        // The padding listener writes into another string, so it makes the list long without
        // showing in the trace.
        Listener a(trace, 'a'), b(trace, 'b'), other(ignored, 'x');
        Event<int> event;
        for (int i = 0; i < padding; ++i)
            event.Add(&other, &Listener::Hear);
        for (Listener* listener : {&a, &b, &a})
            event.Add(listener, &Listener::Hear);
        event.Add(&a, &Listener::Echo);

        event.Raise(0);
        // Takes out the later of the two entries for a, so aba~ becomes ab~. The next call matches
        // nothing, as b was added with Hear only, and must change nothing.
        event.Remove(&a, &Listener::Hear);
        event.Remove(&b, &Listener::Echo);
        event.Raise(0);
        event.RemoveAll(&a);
        event.Raise(0);
        EXPECT_EQ(trace, "aba~"
                         "ab~"
                         "b");
    }
}

TEST(Event, RaiseWorksOnASnapshotButSkipsDeadReceivers) {
    std::string trace;
    Listener first(trace, 'f'), removed(trace, 'r'), added(trace, 'a');
    auto dying = std::make_unique<Listener>(trace, 'd');
    Event<int> event;
    // Runs first and changes everything behind it. In this raise the removed listener is still
    // heard and the dead one skipped, and the added one has to wait for the second raise: r, then
    // a.
    event.Add(&first, [&] {
        event.RemoveAll(&first);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        dying.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(dying.get(), &Listener::Hear);

    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(trace, "ra");
}

TEST(Event, SurvivesBeingReenteredAndDestroyedByItsHandler) {
    std::vector<int> heard;
    auto event = std::make_unique<Event<int>>();
    // Depth 0 raises again from inside, and depth 1 destroys the event. The second handler still
    // hears 1 from the inner raise and then 0 from the outer one, so neither may touch the event
    // after its handlers are called.
    event->Add(Unowned([&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); }));
    event->Add(Unowned([&](int depth) { heard.push_back(depth); }));
    event->Raise(0);
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST(Event, ThrowingHandlerEndsItselfOrTheRaise) {
    Testing::CapturedLog log;
    int calls = 0;
    Event<> event;
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add(Unowned([&] { ++calls; }));

    // Raise logs the exception and goes on to the counter. RaiseOrThrow lets it out before the
    // counter is reached, so the count stays at 1 and only one exception is logged.
    event.Raise();
    EXPECT_THROW(event.RaiseOrThrow(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
}

TEST(Event, ManyReceiversUnsubscribeDuringOneRaise) {
    std::string trace;
    // Created at full size, as the event keeps the address of each element. The large number makes
    // it show in the running time if each removal searches the whole list.
    std::vector<Listener> listeners(40'000, Listener(trace, 'x'));
    Event<int> event;
    for (Listener& listener : listeners)
        event.Add(&listener, [&] {
            listener.Echo();
            event.RemoveAll(&listener);
        });
    event.Raise(0);
    EXPECT_EQ(trace.size(), listeners.size());
    EXPECT_TRUE(event.Empty());
}

TEST(Callback, MayReplaceItselfWhileItRuns) {
    std::string seen;
    Callback<> callback;
    // The captured text is read after the callback has been cleared, so the running function must
    // be kept alive until it returns. At 100 characters the text would normally lie on the heap.
    callback = Unowned([&, text = std::string(100, 'x')] {
        callback = nullptr;
        seen = text;
    });
    callback();
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_FALSE(callback);
}

TEST(Handle, StaysEmptyWhenTheSlotIsReused) {
    std::string trace;
    auto listener = std::make_unique<Listener>(trace, 'a');
    const Handle<Listener> handle = *listener;
    EXPECT_EQ(handle->name, 'a');

    // Freed before the next one is made. A plain assignment would create the new listener while
    // the old one still exists, and the slot could not be reused.
    listener.reset();
    listener = std::make_unique<Listener>(trace, 'b');
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle.operator->(), std::logic_error);
}

} // namespace
} // namespace Platform
