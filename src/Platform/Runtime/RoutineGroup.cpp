/*
 * Keeps all started routines in one process-wide list and resumes them from there. Start() enters
 * a routine in that list and in its group's own, which StopAll() uses to end only that owner's.
 * Finished ones stay until Snapshot(), or a group's list that is full, sweeps them out.
 */
#include "Platform/Runtime/RoutineGroup.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/RunningRoutine.h"

namespace Platform {

namespace {

struct Scheduler {
    ~Scheduler() {
        for (const auto& routine : Snapshot())
            routine->Stop();
    }

    /// Those that still run, in start order.
    std::vector<std::shared_ptr<RunningRoutine>> Snapshot() {
        std::erase_if(routines, [](const auto& routine) { return routine->done; });
        // A copy, so a resumed routine may start others without upsetting the caller's loop, and
        // each one stays alive until that loop ends.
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
    // Emptying the member first lets a routine's cleanup call Start() or StopAll() without
    // touching the list that is being walked.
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

} // namespace Platform
