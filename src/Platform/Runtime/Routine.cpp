#include "Platform/Runtime/Routine.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/RoutineGroup.h"
#include "Platform/Runtime/Time.h"

#include <vector>

namespace Platform {

/// A started routine, with the chain of those that it awaits.
struct RunningRoutine {
    ~RunningRoutine() { Unwind(); }

    /// Steps the innermost routine until one of them really has to wait. Nesting goes through this loop rather than
    /// from one frame to the next, so the machine's stack stays flat.
    void Resume() {
        executing = true;
        while (!done && !chain.empty()) {
            const std::size_t depth = chain.size();
            const Routine::Frame frame = chain.back().frame;
            if (frame) {
                frame.promise().running = this;
                frame.resume();
            }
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

    void Stop() {
        done = true;
        if (!executing)
            Unwind();
    }

    void Unwind() {
        while (!chain.empty()) {
            const Routine innermost = std::move(chain.back());
            chain.pop_back();
        }
        condition = nullptr;
    }

    /// A condition that throws ends the wait, and the routine gets the exception.
    bool ConditionHolds() {
        if (done || waitingFor != Wait::Kind::Condition)
            return false;
        try {
            return condition();
        } catch (...) {
            failure = std::current_exception();
            return true;
        }
    }

    void ResumeIfDue() {
        executing = true;
        const bool due = WaitIsOver();
        executing = false;
        if (due || done)
            Resume();
    }

    bool WaitIsOver() {
        const bool laterFrame = Time::FrameCount() > waitingSince;
        switch (waitingFor) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::Seconds: return laterFrame && Time::SinceStart() >= deadline;
        case Wait::Kind::UnscaledSeconds: return laterFrame && Time::UnscaledSinceStart() >= deadline;
        case Wait::Kind::Condition: return ConditionHolds();
        case Wait::Kind::EndOfFrame: break;
        }
        return false;
    }

    std::vector<Routine> chain;
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    std::int64_t waitingSince = 0;
    double deadline = 0;
    std::function<bool()> condition;
    std::exception_ptr failure;
    bool executing = false;
    bool done = false;
};

namespace {

struct Scheduler {
    ~Scheduler() {
        for (const auto& routine : Snapshot())
            routine->Stop();
    }

    /// Those that still run, in start order.
    std::vector<std::shared_ptr<RunningRoutine>> Snapshot() {
        std::erase_if(routines, [](const auto& routine) { return routine->done; });
        return routines;
    }

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace

RoutineHandle RoutineGroup::Start(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->chain.push_back(std::move(routine));
    Global<Scheduler>().routines.push_back(running);

    if (!started)
        started = std::make_unique<std::vector<RoutineHandle>>();
    if (started->size() == started->capacity())
        std::erase_if(*started, [](const RoutineHandle& handle) { return handle.IsDone(); });
    started->emplace_back(running);

    running->Resume();
    return RoutineHandle(running);
}

void RoutineGroup::StopAll() {
    if (const auto stopping = std::move(started))
        for (const RoutineHandle& routine : *stopping)
            routine.Stop();
}

void RoutineGroup::ResumeWaiting() {
    for (const auto& routine : Global<Scheduler>().Snapshot())
        routine->ResumeIfDue();
}

void RoutineGroup::ResumeAtEndOfFrame() {
    // Chosen beforehand, so that a wait made in this phase is left for the next frame.
    auto due = Global<Scheduler>().Snapshot();
    std::erase_if(due, [](const auto& routine) { return routine->waitingFor != Wait::Kind::EndOfFrame; });
    for (const auto& routine : due)
        routine->Resume();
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
    if (running->failure)
        std::rethrow_exception(std::exchange(running->failure, nullptr));
}

Promise::Suspension Promise::await_transform(Wait wait) {
    const double now = wait.kind == Wait::Kind::Seconds ? Time::SinceStart() : Time::UnscaledSinceStart();
    running->waitingFor = wait.kind;
    running->waitingSince = Time::FrameCount();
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
