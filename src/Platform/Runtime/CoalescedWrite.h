#pragma once

#include "Platform/Runtime/Callback.h"
#include "Platform/Runtime/DateTime.h"

#include <optional>

namespace Platform {

/// Turns many requests to save something into few writes: within a second of the first, and at every checkpoint.
class CoalescedWrite : public Tracked {
public:
    explicit CoalescedWrite(Callback<> write);

    void Request();
    /// Writes now, if a write is due at all.
    void Flush();
    /// For an owner that has just written by itself.
    void Cancel() { due.reset(); }

private:
    void Poll();

    Callback<> write;
    std::optional<TimeSpan> due;
};

} // namespace Platform
