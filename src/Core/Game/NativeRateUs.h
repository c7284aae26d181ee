#pragma once

#include "Platform/Runtime/Callback.h"
#include "Platform/Runtime/Routine.h"

namespace Game {

/// Asks for a rating through the store's own in-app sheet.
struct NativeRateUs {
    static bool Available() { return true; }
    static void Init();
    /// Calls back only if the sheet was shown; a failure is just logged.
    static Platform::Routine InitReviewFlowAsync(Platform::Callback<> onReviewFlowCompleted);
};

} // namespace Game
