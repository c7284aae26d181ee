#include "Platform/Runtime/Memory.h"

#include <ctime>
#include <malloc.h>

namespace Platform {

namespace {

/// Of the game's thread, so that a busy machine does not make a frame look long. Giving back takes a few milliseconds,
/// which matter little after such a frame.
constexpr double LONG_FRAME_SECONDS = 0.05;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace

void FreedMemory::Begin() {
    began = ThreadSeconds();
}

void FreedMemory::End() const {
    if (ThreadSeconds() - began > LONG_FRAME_SECONDS)
        malloc_trim(0);
}

} // namespace Platform
