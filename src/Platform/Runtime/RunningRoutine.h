#pragma once

#include "Platform/Runtime/Routine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace Platform {

/// A started routine, with the chain of those that it awaits.
struct RunningRoutine {
    ~RunningRoutine() { Unwind(); }

    /// Steps the innermost routine until one of them really has to wait. Nesting goes through this loop rather than
    /// from one frame to the next, so the machine's stack stays flat.
    void Resume();
    void Stop();
    void Unwind();
    /// A condition that throws ends the wait, and the routine gets the exception.
    bool ConditionHolds();
    void ResumeIfDue();
    bool WaitIsOver();

    std::vector<Routine> chain;
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    std::int64_t waitingSince = 0;
    double deadline = 0;
    std::function<bool()> condition;
    std::exception_ptr failure;
    bool executing = false;
    bool done = false;
};

} // namespace Platform
