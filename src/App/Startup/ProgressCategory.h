#pragma once

#include "Platform/Runtime/Callback.h"

namespace ApplicationSupport {

/// The jobs that the loading bar is made of.
enum class ProgressCategory {
    NoSpecific = 0,
    Settings = 1,
    Challenge = 2,
    ContentIndex = 3,
    Content = 4,
    Daily = 5,
    Pages = 6,
    CrossPromo = 7,
    Banner = 8,
    Stories = 10,
};

/// Hears how far a job has come in all; 1 is done.
using ProgressReport = Platform::Callback<ProgressCategory, float>;

} // namespace ApplicationSupport
