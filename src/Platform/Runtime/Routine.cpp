/*
 * Runs a started routine as a stack of coroutine frames, of which only the innermost is resumed. A
 * co_await goes through await_transform(), which records a wait or pushes a child, and then
 * suspends back into Resume(). That goes on until a wait holds it up, and ResumeIfDue() later asks
 * whether the wait is over. A failure is parked in the RunningRoutine until an awaiting frame
 * rethrows it or, with none left, Resume() logs it.
 */
#include "Platform/Runtime/Routine.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/RunningRoutine.h"

#include <vector>

namespace Platform {

void RunningRoutine::Resume() {
    executing = true;
    while (!done && !chain.empty()) {
        const std::size_t depth = chain.size();
        // A copy of the handle, as a child awaited during resume() is pushed to the chain and may
        // move its elements.
        const Routine::Frame frame = chain.back().frame;
        if (frame) {
            frame.promise().running = this;
            frame.resume();
        }
        // A longer chain means that a child was awaited, so the loop goes straight on to it.
        if (!frame || frame.done())
            chain.pop_back();
        else if (chain.size() == depth && !ConditionHolds())
            break;
    }
    executing = false;
    if (failure)
        Guarded([&] { std::rethrow_exception(std::exchange(failure, nullptr)); });
    if (done || chain.empty())
        Stop();
}

void RunningRoutine::Stop() {
    done = true;
    // A frame must not be destroyed while it runs; Resume() calls Stop() again once it has come
    // back.
    if (!executing)
        Unwind();
}

void RunningRoutine::Unwind() {
    while (!chain.empty()) {
        // Destroyed at the end of each pass, so a child's locals go before its parent's.
        const Routine innermost = std::move(chain.back());
        chain.pop_back();
    }
    condition = nullptr;
}

bool RunningRoutine::ConditionHolds() {
    if (done || waitingFor != Wait::Kind::Condition)
        return false;
    try {
        return condition();
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

void RunningRoutine::ResumeIfDue() {
    // A condition may stop its own routine. Marked as executing, it is not destroyed during the
    // call, and Resume() unwinds afterwards.
    executing = true;
    const bool due = WaitIsOver();
    executing = false;
    if (due || done)
        Resume();
}

bool RunningRoutine::WaitIsOver() {
    const bool laterFrame = FrameTime::FrameCount() > waitingSince;
    switch (waitingFor) {
    case Wait::Kind::NextFrame: return laterFrame;
    // Seconds(0) asked for in frame 10 is over in frame 11.
    case Wait::Kind::Seconds: return laterFrame && FrameTime::SinceStart() >= deadline;
    case Wait::Kind::UnscaledSeconds: return laterFrame && FrameTime::UnscaledSinceStart() >= deadline;
    case Wait::Kind::Condition: return ConditionHolds();
    // Not due by polling: this wait ends only when Resume() is called directly.
    case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

bool RoutineHandle::IsDone() const {
    const auto running = routine.lock();
    return !running || running->done;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->Stop();
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

using Promise = Routine::promise_type;

void Promise::unhandled_exception() {
    running->failure = std::current_exception();
}

void Promise::RethrowFailure() {
    // Emptied before the throw, so a failure that the parent catches is not logged as well.
    if (running->failure)
        std::rethrow_exception(std::exchange(running->failure, nullptr));
}

Promise::Suspension Promise::await_transform(Wait wait) {
    const double now = wait.kind == Wait::Kind::Seconds ? FrameTime::SinceStart() : FrameTime::UnscaledSinceStart();
    running->waitingFor = wait.kind;
    running->waitingSince = FrameTime::FrameCount();
    running->deadline = now + wait.seconds;
    return {{}, *this};
}

Promise::Suspension Promise::await_transform(Routine&& child) {
    running->chain.push_back(std::move(child));
    return {{}, *this};
}

Promise::Suspension Promise::await_transform(const RoutineHandle& other) {
    return AwaitCondition([other] { return other.IsDone(); });
}

Promise::Suspension Promise::AwaitCondition(std::function<bool()> condition) {
    running->waitingFor = Wait::Kind::Condition;
    running->condition = std::move(condition);
    return {{}, *this};
}

} // namespace Platform
