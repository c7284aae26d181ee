#pragma once

#include "Platform/Runtime/Routine.h"

#include <memory>
#include <vector>

namespace Platform {

/// The routines of one owner, which end with it. Every component has one.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    /// Runs the routine's first step before it returns.
    RoutineHandle Start(Routine routine);
    void StopAll();

    /// Resumes, in start order, the routines of all groups whose wait is over.
    static void ResumeWaiting();
    static void ResumeAtEndOfFrame();

private:
    std::unique_ptr<std::vector<RoutineHandle>> started; ///< Most owners never start one.
};

} // namespace Platform
