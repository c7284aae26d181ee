#pragma once

#include "App/Startup/ProgressCategory.h"
#include "Platform/Runtime/Routine.h"

namespace ApplicationSupport {

/// Brings the library up to date with the content server, saves it and schedules the notifications. No failed download
/// or unreadable document ends it early: the library keeps what it had.
Platform::Routine UpdateContent(ProgressReport report);

} // namespace ApplicationSupport
